#pragma once
// Reading a query row by row:
//
//   for (const qmdb::machine_row& machine : qmdb::records<qmdb::machine_row>(db, MachinesSql(L"")))
//
// An iterator holds one forward-only record set, shared among its copies, and the row it stands
// on. It releases the record set (and so its connection) when it passes the last row; an iterator
// without a record set is the end.
#include <cstddef>
#include <iterator>
#include <memory>

#include "picker/db/database.h"
#include "picker/db/rows.h"

namespace qmdb {

class enum_impl {
 public:
  enum_impl(const database& db, const query& statement) : records_(db.OpenRecordset(statement)) {}
  platform::ado::RecordsetPtr& records() noexcept { return records_; }

 private:
  platform::ado::RecordsetPtr records_;
};

template <class row_type>
class RecordIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = row_type;
  using difference_type = std::ptrdiff_t;
  using pointer = const row_type*;
  using reference = const row_type&;

  // The end.
  RecordIterator() = default;
  // On the first row of the statement's result (or the end when it has none).
  RecordIterator(const database& db, const query& statement) : impl_(std::make_shared<enum_impl>(db, statement)) {
    advance();
  }

  const row_type& operator*() const { return row_; }
  const row_type* operator->() const { return &row_; }
  RecordIterator& operator++() {
    advance();
    return *this;
  }

  // Equal only when neither holds a record set: an iterator equals the end once it has passed its
  // last row.
  friend bool operator==(const RecordIterator& a, const RecordIterator& b) { return !a.open() && !b.open(); }

 private:
  bool open() const { return impl_ && impl_->records(); }

  void advance() {
    if (!open()) return;
    auto& records = impl_->records();
    if (records->IsEOF()) {
      records.reset();
      return;
    }
    row_ = read_row(*records->GetFields(), static_cast<const row_type*>(nullptr));
    records->MoveNext();
  }

  std::shared_ptr<enum_impl> impl_;
  row_type row_{};
};

// The rows of a statement as a range for a range-for.
template <class row_type>
struct record_range {
  RecordIterator<row_type> first;
  RecordIterator<row_type> begin() const { return first; }
  RecordIterator<row_type> end() const { return {}; }
};

template <class row_type>
record_range<row_type> records(const database& db, const query& statement) {
  return {RecordIterator<row_type>(db, statement)};
}

}  // namespace qmdb
