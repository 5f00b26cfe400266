#pragma once
// A transaction that ends with its scope: committed when commit() was called, rolled back
// otherwise, so a failure half-way through writing several rows loses nothing.
#include <memory>

#include "platform/db/session.h"

namespace platform::db {

class transaction_scope {
 public:
  explicit transaction_scope(std::shared_ptr<session> owner) : owner_(std::move(owner)) {
    level_ = owner_->begin_transaction();
  }
  ~transaction_scope() {
    if (!done_ && owner_->transaction_level() == level_) {
      try {
        owner_->rollback_transaction();
      } catch (...) {
        // The connection is failing already; nothing better can be done from a destructor.
      }
    }
  }
  transaction_scope(const transaction_scope&) = delete;
  transaction_scope& operator=(const transaction_scope&) = delete;

  void commit() {
    owner_->commit_transaction();
    done_ = true;
  }

 private:
  std::shared_ptr<session> owner_;
  int level_ = 0;
  bool done_ = false;
};

}  // namespace platform::db
