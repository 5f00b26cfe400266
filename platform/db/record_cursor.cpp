/*
 * Runs a Jet SQL query through its session and holds the rows and the position that ADO and DAO
 * record sets read. execute translates, prepares and binds the statement, describe_columns builds
 * the fields and a case-folded name index, and fetch_next_row reads each row by the fields'
 * declared types. A buffered cursor reads every row up front and drops the statement; a
 * forward-only one keeps only the current row. Edits fill pending_ and changed_ until update
 * writes them by rowid and reload_row reads the stored row back; a removed row stays in rows_
 * marked deleted, and first_live steps over it.
 */
#include "platform/db/record_cursor.h"

#include "platform/db/jet_sql.h"
#include "platform/db/jet_types.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

// SQLite's metadata calls can give null, as for an expression column, which becomes an empty name
// here.
std::wstring metadata(const char* text) { return text ? text::utf8_to_wide(text) : std::wstring(); }

}  // namespace

record_cursor::record_cursor(std::shared_ptr<session> owner, std::wstring jet_sql, std::vector<_variant_t> parameters,
                             cursor_kind kind, bool updatable)
    : owner_(std::move(owner)),
      jet_sql_(std::move(jet_sql)),
      parameters_(std::move(parameters)),
      kind_(updatable ? cursor_kind::buffered : kind),
      want_updates_(updatable) {
  // The query runs at construction, so translation, prepare and bind errors are raised from the
  // constructor.
  execute();
}

record_cursor::~record_cursor() = default;

void record_cursor::execute() {
  std::optional<std::string> sql;
  // An empty result means the query could not be made updatable; the plain translation then runs
  // and row_identity_ is false.
  if (want_updates_) sql = translate_updatable_select(jet_sql_);
  row_identity_ = sql.has_value();
  if (!sql) sql = owner_->sqlite_text(jet_sql_);
  statement_ = owner_->prepare(*sql);
  owner_->bind(statement_.get(), parameters_);
  describe_columns();

  rows_.clear();
  seen_row_ = false;
  if (kind_ == cursor_kind::buffered) {
    row next;
    while (fetch_next_row(next)) rows_.push_back(std::move(next));
    // Once every row is held the statement is released; later moves only index rows_.
    statement_.reset();
    // The first live row, or rows_.size() for an empty result, which reads as EOF.
    current_ = first_live(0, 1);
  } else {
    row first;
    if (fetch_next_row(first)) {
      rows_.push_back(std::move(first));
      seen_row_ = true;
      current_ = 0;
    } else {
      current_ = 0;  // at EOF (and BOF) of an empty result
    }
  }
}

void record_cursor::describe_columns() {
  sqlite3_stmt* s = statement_.get();
  int count = sqlite3_column_count(s);
  if (row_identity_) {
    // The rowid was appended as the last result column: it is left out of the fields, and its
    // table and schema name the base table that writes go to.
    --count;
    base_table_ = metadata(sqlite3_column_table_name(s, count));
    const char* schema = sqlite3_column_database_name(s, count);
    base_schema_ = schema ? schema : "main";
    if (base_table_.empty()) row_identity_ = false;
  }
  columns_.clear();
  for (int i = 0; i < count; ++i) {
    column_info c;
    c.plain_name = metadata(sqlite3_column_name(s, i));
    c.table = metadata(sqlite3_column_table_name(s, i));
    c.origin = metadata(sqlite3_column_origin_name(s, i));
    const char* schema = sqlite3_column_database_name(s, i);
    c.schema = schema ? schema : "";
    const char* declared = sqlite3_column_decltype(s, i);
    c.type = declared ? vartype_of_declared(declared) : VT_EMPTY;
    c.name = c.plain_name;
    columns_.push_back(std::move(c));
  }
  // Two tables giving the same name: both fields are named by table and column.
  for (auto& c : columns_) {
    // A field with no table, an expression, is never renamed. With Orders.ID and Customers.ID in
    // one result they become "Orders.ID" and "Customers.ID".
    if (c.table.empty()) continue;
    for (const auto& other : columns_)
      if (&other != &c && text::iequals(other.plain_name, c.plain_name) && !text::iequals(other.table, c.table))
        c.name = c.table + L"." + c.plain_name;
  }
  index_.clear();
  // emplace never replaces an entry, so full names go in first and each plain name then maps to
  // the first field giving it: in the example above "ID" finds index 0.
  for (std::size_t i = 0; i < columns_.size(); ++i) index_.emplace(columns_[i].name, i);
  for (std::size_t i = 0; i < columns_.size(); ++i) index_.emplace(columns_[i].plain_name, i);
}

bool record_cursor::fetch_next_row(row& into) {
  const int rc = sqlite3_step(statement_.get());
  // SQLITE_DONE ends the rows; any other code that is not a row goes to the session's fail.
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) owner_->fail(rc);
  into.values.resize(columns_.size());
  for (std::size_t i = 0; i < columns_.size(); ++i)
    into.values[i] = read_column(statement_.get(), static_cast<int>(i), columns_[i].type);
  // The hidden rowid sits at index columns_.size(), just past the last field; a read-only cursor
  // stores 0.
  into.rowid = row_identity_ ? sqlite3_column_int64(statement_.get(), static_cast<int>(columns_.size())) : 0;
  into.deleted = false;
  return true;
}

std::size_t record_cursor::folded_hash::operator()(std::wstring_view name) const noexcept {
  std::size_t hash = 14695981039346656037ull;  // FNV-1a over the folded characters
  // Each character is case-folded before it is mixed in, so names that differ only in case hash
  // alike, as folded_equal needs.
  for (const wchar_t c : name) hash = (hash ^ static_cast<std::size_t>(text::fold_case(c))) * 1099511628211ull;
  return hash;
}

std::optional<std::size_t> record_cursor::find_column(std::wstring_view name) const {
  // Only when the index misses is the name split at its last dot and matched by table and origin
  // or plain name, so "Orders.Total" finds a field aliased "Sum" whose origin is Total; "a.b.c"
  // reads as table "a.b", column "c".
  if (const auto found = index_.find(name); found != index_.end()) return found->second;
  if (const auto dot = name.rfind(L'.'); dot != std::wstring_view::npos) {
    const auto table = name.substr(0, dot);
    const auto column = name.substr(dot + 1);
    for (std::size_t i = 0; i < columns_.size(); ++i)
      if (text::iequals(columns_[i].table, table) &&
          (text::iequals(columns_[i].origin, column) || text::iequals(columns_[i].plain_name, column)))
        return i;
  }
  return std::nullopt;
}

std::size_t record_cursor::column_index(std::wstring_view name) const {
  if (const auto index = find_column(name)) return *index;
  raise(dialect(), fault::item_not_found, name);
}

long record_cursor::first_live(long from, int step) const {
  const long size = static_cast<long>(rows_.size());
  // Returns the first row not deleted from `from` in the direction of step, or rows_.size() going
  // forward and -1 going back. With rows live, deleted, live: first_live(1, 1) is 2 and
  // first_live(1, -1) is 0.
  for (long i = from; i >= 0 && i < size; i += step)
    if (!rows_[static_cast<std::size_t>(i)].deleted) return i;
  return step > 0 ? size : -1;
}

bool record_cursor::bof() const {
  // A forward-only cursor is at BOF only while it is empty and has never held a row.
  if (forward_only()) return rows_.empty() && !seen_row_;
  // A buffered cursor with no live row is at BOF and EOF together.
  return current_ < 0 || first_live(0, 1) == static_cast<long>(rows_.size());
}

bool record_cursor::eof() const {
  if (forward_only()) return rows_.empty();
  return current_ >= static_cast<long>(rows_.size()) || first_live(0, 1) == static_cast<long>(rows_.size());
}

void record_cursor::move_next() {
  cancel_update();
  if (forward_only()) {
    if (rows_.empty()) raise(dialect(), fault::no_current_record);
    // The single row slot is refilled in place; when the statement is done it is emptied, which
    // reads as EOF.
    if (!fetch_next_row(rows_.front())) rows_.clear();
    return;
  }
  if (current_ >= static_cast<long>(rows_.size())) raise(dialect(), fault::no_current_record);
  // From BOF (-1) this lands on the first live row; past the last live row it reaches
  // rows_.size(), EOF.
  current_ = first_live(current_ + 1, 1);
}

void record_cursor::move_previous() {
  cancel_update();
  if (forward_only()) raise(dialect(), fault::operation_not_allowed);
  if (current_ < 0) raise(dialect(), fault::no_current_record);
  // From EOF this lands on the last live row; before the first it reaches -1, BOF.
  current_ = first_live(current_ - 1, -1);
}

void record_cursor::move_first() {
  cancel_update();
  if (forward_only()) {
    execute();  // a forward-only set starts again by running its query again
    return;
  }
  current_ = first_live(0, 1);
}

void record_cursor::move_last() {
  cancel_update();
  if (forward_only()) raise(dialect(), fault::operation_not_allowed);
  current_ = first_live(static_cast<long>(rows_.size()) - 1, -1);
  if (current_ < 0) current_ = static_cast<long>(rows_.size());
}

void record_cursor::move(long rows) {
  if (rows < 0 && forward_only()) raise(dialect(), fault::operation_not_allowed);
  // Each step is a full move_next or move_previous, so a move that runs past an end raises partway
  // and keeps the steps already made.
  for (; rows > 0; --rows) move_next();
  for (; rows < 0; ++rows) move_previous();
}

long record_cursor::record_count() const {
  if (forward_only()) return -1;
  long count = 0;
  for (const auto& r : rows_) count += r.deleted ? 0 : 1;
  return count;
}

std::optional<long> record_cursor::position() const {
  if (forward_only() || current_ < 0 || current_ >= static_cast<long>(rows_.size())) return std::nullopt;
  long index = 0;
  // Counts live rows before the current one: with rows live, deleted, live and current_ 2, the
  // position is 1.
  for (long i = 0; i < current_; ++i) index += rows_[static_cast<std::size_t>(i)].deleted ? 0 : 1;
  return index;
}

void record_cursor::set_position(long index) {
  if (forward_only()) raise(dialect(), fault::operation_not_allowed);
  cancel_update();
  // live starts at -1 so the first live row matches index 0; a negative index, or one past the
  // live rows, matches nothing.
  long live = -1;
  for (long i = 0; i < static_cast<long>(rows_.size()); ++i) {
    if (rows_[static_cast<std::size_t>(i)].deleted) continue;
    if (++live == index) {
      current_ = i;
      return;
    }
  }
  raise(dialect(), fault::invalid_argument);
}

bool record_cursor::find(const std::function<bool(const record_cursor&)>& predicate, long skip, bool forward) {
  if (forward_only() && !forward) raise(dialect(), fault::operation_not_allowed);
  cancel_update();
  if (forward_only()) {
    // Forward-only, each step fetches the next row and tests it; without a match the cursor ends
    // at EOF.
    for (; skip > 0 && !rows_.empty(); --skip) move_next();
    while (!rows_.empty() && !predicate(*this)) move_next();
    return !rows_.empty();
  }
  const int step = forward ? 1 : -1;
  const long size = static_cast<long>(rows_.size());
  // The current row itself is tested first; from BOF the search starts at row 0, from EOF at the
  // last row, then first_live moves onto a live row. With 5 rows at EOF going back, it starts at
  // row 4.
  long i = first_live(current_ < 0 ? 0 : (current_ >= size ? size - 1 : current_), step);
  for (; skip > 0 && i >= 0 && i < size; --skip) i = first_live(i + step, step);
  for (; i >= 0 && i < size; i = first_live(i + step, step)) {
    // current_ is set before each test because the predicate reads fields through the cursor.
    current_ = i;
    if (predicate(*this)) return true;
  }
  current_ = forward ? size : -1;
  return false;
}

const record_cursor::row& record_cursor::current_row() const {
  if (forward_only()) {
    if (rows_.empty()) raise(dialect(), fault::no_current_record);
    return rows_.front();
  }
  if (current_ < 0 || current_ >= static_cast<long>(rows_.size())) raise(dialect(), fault::no_current_record);
  const row& r = rows_[static_cast<std::size_t>(current_)];
  if (r.deleted) raise(dialect(), fault::record_deleted);
  return r;
}

const _variant_t& record_cursor::value(std::size_t column) const {
  if (column >= columns_.size()) raise(dialect(), fault::item_not_found);
  // While an edit or addition is open, fields read from pending_, so the caller sees the values it
  // has set.
  if (state_ != edit_state::none) return pending_.values[column];
  return current_row().values[column];
}

VARTYPE record_cursor::field_type(std::size_t column) const {
  const VARTYPE declared = columns_.at(column).type;
  // Only an untyped field with a current row takes its type from its value.
  if (declared != VT_EMPTY || bof() || eof()) return declared;
  return value(column).vt();
}

bool record_cursor::column_writable(std::size_t column) const {
  const column_info& c = columns_[column];
  // Only a real column of the base table, in the same attached database, can be written;
  // expressions and other tables' columns cannot.
  return row_identity_ && !c.origin.empty() && text::iequals(c.table, base_table_) && c.schema == base_schema_;
}

void record_cursor::set_value(std::size_t column, const _variant_t& value) {
  if (column >= columns_.size()) raise(dialect(), fault::item_not_found);
  if (!row_identity_) raise(dialect(), fault::not_updatable);
  if (state_ == edit_state::none) {
    // ADO begins an edit when a field is set; DAO wants Edit or AddNew first.
    if (dialect() == face::dao) raise(dialect(), fault::no_edit_in_progress);
    begin_edit();
  }
  if (!column_writable(column)) raise(dialect(), fault::not_updatable, columns_[column].name);
  // An empty variant is stored as NULL; any other value is converted to the declared type, so text
  // "12" set on a LONG field becomes VT_I4 when change_type accepts it and raises value_mismatch
  // when it does not.
  _variant_t stored = value.is_empty() ? _variant_t::null() : value;
  const VARTYPE type = columns_[column].type;
  if (!stored.is_null() && type != VT_EMPTY && stored.vt() != type) {
    _variant_t converted;
    if (failed(stored.change_type(type, converted))) raise(dialect(), fault::value_mismatch, columns_[column].name);
    stored = std::move(converted);
  }
  pending_.values[column] = std::move(stored);
  // changed_ decides which columns write_changes and insert_row send.
  changed_[column] = true;
}

void record_cursor::begin_edit() {
  if (!row_identity_) raise(dialect(), fault::not_updatable);
  // pending_ starts as a copy of the current row, rowid included, which names the row
  // write_changes updates.
  pending_ = current_row();
  changed_.assign(columns_.size(), false);
  state_ = edit_state::editing;
}

void record_cursor::begin_add() {
  if (!row_identity_) raise(dialect(), fault::not_updatable);
  // A new row starts all NULL with no rowid; columns never set are left out of the INSERT.
  pending_ = row{std::vector<_variant_t>(columns_.size(), _variant_t::null()), 0, false};
  changed_.assign(columns_.size(), false);
  state_ = edit_state::adding;
}

void record_cursor::cancel_update() noexcept {
  state_ = edit_state::none;
  changed_.clear();
}

std::string record_cursor::table_reference() const {
  return sqlite_name(text::utf8_to_wide(base_schema_)) + "." + sqlite_name(base_table_);
}

void record_cursor::update() {
  if (state_ == edit_state::none) {
    if (dialect() == face::dao) raise(dialect(), fault::no_edit_in_progress);
    return;  // ADO: nothing was changed, nothing to write
  }
  if (state_ == edit_state::editing) write_changes();
  else insert_row();
  state_ = edit_state::none;
  changed_.clear();
}

void record_cursor::write_changes() {
  // Only changed columns are written, each by its origin name with a placeholder, bound in field
  // order with the rowid bound last for the WHERE clause.
  std::string sql = "UPDATE " + table_reference() + " SET ";
  std::vector<_variant_t> values;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!changed_[i]) continue;
    sql += (values.empty() ? "" : ", ") + sqlite_name(columns_[i].origin) + " = ?";
    values.push_back(pending_.values[i]);
  }
  // An edit that set nothing sends no statement and leaves the row as it was.
  if (values.empty()) return;
  sql += " WHERE rowid = ?";
  values.push_back(_variant_t(static_cast<long long>(pending_.rowid)));
  auto statement = owner_->prepare(sql);
  owner_->bind(statement.get(), values);
  if (const int rc = sqlite3_step(statement.get()); rc != SQLITE_DONE) owner_->fail(rc);
  row& target = rows_[static_cast<std::size_t>(current_)];
  reload_row(target);
}

void record_cursor::insert_row() {
  std::string names, marks;
  std::vector<_variant_t> values;
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!changed_[i]) continue;
    names += (values.empty() ? "" : ", ") + sqlite_name(columns_[i].origin);
    marks += values.empty() ? "?" : ", ?";
    values.push_back(pending_.values[i]);
  }
  const std::string sql = values.empty()
                              ? "INSERT INTO " + table_reference() + " DEFAULT VALUES"
                              : "INSERT INTO " + table_reference() + " (" + names + ") VALUES (" + marks + ")";
  auto statement = owner_->prepare(sql);
  owner_->bind(statement.get(), values);
  if (const int rc = sqlite3_step(statement.get()); rc != SQLITE_DONE) owner_->fail(rc);
  row added = pending_;
  // The new row's rowid is the connection's last inserted rowid, read right after the step.
  added.rowid = sqlite3_last_insert_rowid(owner_->handle());
  reload_row(added);
  rows_.push_back(std::move(added));
  // ADO stays on the new record; DAO returns to the record that was current before AddNew.
  if (dialect() == face::ado) current_ = static_cast<long>(rows_.size()) - 1;
}

// Reads the written row back, so defaults, counters and the table's conversions show.
void record_cursor::reload_row(row& target) {
  std::string list;
  std::vector<std::size_t> own;
  // Only writable columns are read back; own maps result column k to field own[k].
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    if (!column_writable(i)) continue;
    list += (own.empty() ? "" : ", ") + sqlite_name(columns_[i].origin);
    own.push_back(i);
  }
  if (own.empty()) return;
  auto statement = owner_->prepare("SELECT " + list + " FROM " + table_reference() + " WHERE rowid = ?");
  const _variant_t rowid(static_cast<long long>(target.rowid));
  owner_->bind(statement.get(), std::span(&rowid, 1));
  const int rc = sqlite3_step(statement.get());
  // When no row has that rowid, the values written are kept.
  if (rc == SQLITE_DONE) return;
  if (rc != SQLITE_ROW) owner_->fail(rc);
  for (std::size_t k = 0; k < own.size(); ++k)
    target.values[own[k]] = read_column(statement.get(), static_cast<int>(k), columns_[own[k]].type);
}

void record_cursor::remove() {
  if (!row_identity_) raise(dialect(), fault::not_updatable);
  cancel_update();
  // current_row raises when there is no current row or it is already deleted, so only a live row
  // is deleted.
  const row& victim = current_row();
  auto statement = owner_->prepare("DELETE FROM " + table_reference() + " WHERE rowid = ?");
  const _variant_t rowid(static_cast<long long>(victim.rowid));
  owner_->bind(statement.get(), std::span(&rowid, 1));
  if (const int rc = sqlite3_step(statement.get()); rc != SQLITE_DONE) owner_->fail(rc);
  // The row is marked, not erased, so current_ and every other index stay valid; the cursor stays
  // on the deleted row until it moves.
  rows_[static_cast<std::size_t>(current_)].deleted = true;
}

void record_cursor::requery() {
  cancel_update();
  // Running again reads the table as it is now, so deleted rows drop out and added rows take their
  // place in the query's order.
  execute();
}

}  // namespace platform::db
