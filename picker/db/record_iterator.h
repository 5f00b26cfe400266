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

template <class Row>
class RecordIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = Row;
  using difference_type = std::ptrdiff_t;
  using pointer = const Row*;
  using reference = const Row&;

  // The end.
  RecordIterator() = default;
  // On the first row of the statement's result (or the end when it has none).
  RecordIterator(const database& db, const query& statement) : impl_(std::make_shared<enum_impl>(db, statement)) {
    advance();
  }

  const Row& operator*() const { return row_; }
  const Row* operator->() const { return &row_; }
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
    row_ = read_row(*records->GetFields(), static_cast<const Row*>(nullptr));
    records->MoveNext();
  }

  std::shared_ptr<enum_impl> impl_;
  Row row_{};
};

// The rows of a statement as a range for a range-for.
template <class Row>
struct record_range {
  RecordIterator<Row> first;
  RecordIterator<Row> begin() const { return first; }
  RecordIterator<Row> end() const { return {}; }
};

template <class Row>
record_range<Row> records(const database& db, const query& statement) {
  return {RecordIterator<Row>(db, statement)};
}

}  // namespace qmdb
