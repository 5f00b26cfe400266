#pragma once
// The rows of one query and the position in them: the common core of ADO's and DAO's record sets.
// A forward-only cursor steps the statement as the caller moves, so a large result is never held
// in memory; a buffered cursor reads all rows at once and can count them, move anywhere and, when
// the query reads one base table, add, change and delete its rows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/session.h"
#include "platform/text/text.h"

namespace platform::db {

struct column_info {
  std::wstring name;        // the field's name; "Table.column" when two tables give the same name
  std::wstring plain_name;  // the result column's own name
  std::wstring table;       // the table the column comes from; empty for an expression
  std::wstring origin;      // the column's name in that table
  std::string schema;       // the attached database that holds the table
  VARTYPE type = VT_EMPTY;  // of the declared column type; VT_EMPTY for an expression
};

enum class cursor_kind { forward_only, buffered };
enum class edit_state { none, editing, adding };

class record_cursor {
 public:
  // Runs the Jet SQL query. `updatable` asks for a buffered cursor whose rows can be written; a
  // query that has no single base table then stays read-only.
  record_cursor(std::shared_ptr<session> owner, std::wstring jet_sql, std::vector<_variant_t> parameters,
                cursor_kind kind, bool updatable);
  ~record_cursor();
  record_cursor(const record_cursor&) = delete;
  record_cursor& operator=(const record_cursor&) = delete;

  const std::vector<column_info>& columns() const noexcept { return columns_; }
  // Looks a field up by name without regard to case: its name, then its column name, then
  // "Table.column". Nothing when no field has the name.
  std::optional<std::size_t> find_column(std::wstring_view name) const;
  std::size_t column_index(std::wstring_view name) const;  // raises item_not_found

  bool forward_only() const noexcept { return kind_ == cursor_kind::forward_only; }
  bool updatable() const noexcept { return row_identity_; }
  bool bof() const;
  bool eof() const;

  void move_next();
  void move_previous();
  void move_first();
  void move_last();
  void move(long rows);

  long record_count() const;  // -1 for a forward-only cursor
  // 0-based index of the current row among the live rows; nothing at BOF or EOF.
  std::optional<long> position() const;
  void set_position(long index);
  // From the current row, after skipping `skip` rows, moves to the first row (going forward or
  // back) that satisfies the predicate; without one the cursor ends at EOF (BOF going back).
  bool find(const std::function<bool(const record_cursor&)>& predicate, long skip, bool forward);

  const _variant_t& value(std::size_t column) const;
  // The column's declared type; for an expression the type of its current value (VT_EMPTY
  // without a current record).
  VARTYPE field_type(std::size_t column) const;
  void set_value(std::size_t column, const _variant_t& value);

  edit_state state() const noexcept { return state_; }
  void begin_edit();
  void begin_add();
  void update();
  void cancel_update() noexcept;
  void remove();
  void requery();

  face dialect() const noexcept { return owner_->dialect(); }

 private:
  struct row {
    std::vector<_variant_t> values;
    std::int64_t rowid = 0;
    bool deleted = false;
  };

  void execute();
  void describe_columns();
  bool fetch_next_row(row& into);
  long first_live(long from, int step) const;
  const row& current_row() const;
  bool column_writable(std::size_t column) const;
  std::string table_reference() const;
  void write_changes();
  void insert_row();
  void reload_row(row& target);

  std::shared_ptr<session> owner_;
  std::wstring jet_sql_;
  std::vector<_variant_t> parameters_;
  cursor_kind kind_;
  bool want_updates_;
  bool row_identity_ = false;  // the statement carries the base table's rowid as its last column
  std::wstring base_table_;
  std::string base_schema_;

  sqlite_statement statement_;
  std::vector<column_info> columns_;
  // Names compare without regard to case; looking one up folds it on the fly, so a field read by
  // name builds no text. The first field of a name wins.
  struct folded_hash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view name) const noexcept;
  };
  struct folded_equal {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const noexcept { return text::iequals(a, b); }
  };
  std::unordered_map<std::wstring, std::size_t, folded_hash, folded_equal> index_;

  std::vector<row> rows_;  // forward-only: just the current row
  long current_ = -1;      // -1 before the first row, rows_.size() after the last
  bool seen_row_ = false;  // a forward-only cursor has been on a row: BOF stays false

  edit_state state_ = edit_state::none;
  row pending_;
  std::vector<bool> changed_;
};

}  // namespace platform::db
