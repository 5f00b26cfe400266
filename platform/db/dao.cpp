/*
 * Maps DAO's objects onto a db::session and db::record_cursor, and raises every fault in the DAO
 * face. OpenDatabase builds a login from the engine's settings and opens a session. Database lends
 * that session to the cursors it opens, to Execute and to the transaction calls. Recordset
 * forwards moves and edits to its cursor, and Fields and Field hold their Recordset and reach
 * columns by index through its cursor().
 */
#include "platform/db/dao.h"

#include "platform/db/jet_sql.h"
#include "platform/db/record_cursor.h"
#include "platform/file/path_text.h"

namespace platform::dao {
namespace {

using db::face;
using db::fault;

// VT_I4 and VT_INT both give dbLong, and any type not listed, such as VT_BSTR, falls to dbText, so
// dbBinary and dbMemo are never returned.
int data_type_of(VARTYPE type) {
  switch (type) {
    case VT_BOOL: return dbBoolean;
    case VT_UI1: return dbByte;
    case VT_I2: return dbInteger;
    case VT_I4:
    case VT_INT: return dbLong;
    case VT_I8: return dbBigInt;
    case VT_CY: return dbCurrency;
    case VT_R4: return dbSingle;
    case VT_R8: return dbDouble;
    case VT_DATE: return dbDate;
    case VT_BYTES: return dbLongBinary;
    default: return dbText;
  }
}

}  // namespace

// --- DBEngine ------------------------------------------------------------------------------------

DatabasePtr DBEngine::OpenDatabase(const std::filesystem::path& name, bool, bool read_only, std::wstring_view) const {
  // The exclusive flag and the connect string take no part; the login comes from the engine's
  // settings as they stand at this call.
  const db::login_data login{system_db_, default_user_, default_password_};
  return std::make_shared<Database>(db::session::open(face::dao, name, login, read_only));
}

// --- Database ------------------------------------------------------------------------------------

const std::shared_ptr<db::session>& Database::open_session() const {
  // Each member that reaches the session comes through here, so after Close they raise error 3420
  // (object_closed).
  if (!session_) db::raise(face::dao, fault::object_closed);
  return session_;
}

RecordsetPtr Database::OpenRecordset(std::wstring_view source, int type, int options,
                                     std::vector<_variant_t> parameters) {
  // A source that is not a SELECT is taken as a table name; a SELECT runs as written, its "?"
  // placeholders bound to parameters.
  const bool table = !db::is_select_statement(source);
  const std::wstring sql = table ? db::table_source_sql(source) : std::wstring(source);
  const bool forward = type == dbOpenForwardOnly || (options & dbForwardOnly);
  // Forward-only and snapshot sets are never updatable, and dbReadOnly makes any other type
  // read-only: dbOpenDynaset with options 0 is updatable, dbOpenTable with dbReadOnly (4) is not.
  const bool updatable = !forward && type != dbOpenSnapshot && !(options & dbReadOnly);
  auto cursor = std::make_shared<db::record_cursor>(open_session(), sql, std::move(parameters),
                                                    forward ? db::cursor_kind::forward_only : db::cursor_kind::buffered,
                                                    updatable);
  return std::make_shared<Recordset>(std::move(cursor), type);
}

void Database::Execute(std::wstring_view sql, int, std::span<const _variant_t> parameters) {
  // The options take no part; a failing statement throws before the assignment, so RecordsAffected
  // keeps its previous count.
  records_affected_ = static_cast<long>(open_session()->execute(sql, parameters));
}

void Database::BeginTrans() { open_session()->begin_transaction(); }
void Database::CommitTrans() { open_session()->commit_transaction(); }
void Database::Rollback() { open_session()->rollback_transaction(); }
std::wstring Database::Name() const { return platform::file::path_to_text(open_session()->file()); }

void Database::Close() {
  // A second Close raises 3420 rather than doing nothing.
  if (!session_) db::raise(face::dao, fault::object_closed);
  session_.reset();
}

// --- Recordset -----------------------------------------------------------------------------------

db::record_cursor& Recordset::cursor() const {
  // The Recordset's members and every Fields and Field object reach the cursor through here, so
  // all of them raise 3420 after Close.
  if (!cursor_) db::raise(face::dao, fault::object_closed);
  return *cursor_;
}

bool Recordset::Updatable() const { return cursor().updatable(); }
bool Recordset::IsEOF() const { return cursor().eof(); }
bool Recordset::IsBOF() const { return cursor().bof(); }
void Recordset::MoveFirst() { cursor().move_first(); }
void Recordset::MoveNext() { cursor().move_next(); }
void Recordset::MovePrevious() { cursor().move_previous(); }
void Recordset::MoveLast() { cursor().move_last(); }
void Recordset::Move(long rows) { cursor().move(rows); }

long Recordset::RecordCount() const {
  const auto& c = cursor();
  // A buffered set counts all its rows; a forward-only one answers 1 while it stands on a row and
  // 0 once at EOF.
  if (!c.forward_only()) return c.record_count();
  return c.eof() ? 0 : 1;  // a forward-only set knows only the rows it has passed
}

// Without a current record position() holds no value, which reads as -1.
long Recordset::AbsolutePosition() const { return cursor().position().value_or(-1); }
void Recordset::PutAbsolutePosition(long position) { cursor().set_position(position); }

void Recordset::AddNew() { cursor().begin_add(); }
void Recordset::Edit() { cursor().begin_edit(); }
void Recordset::Update() { cursor().update(); }
void Recordset::CancelUpdate() {
  // Without AddNew or Edit this raises 3020 before the cursor is asked to cancel.
  if (cursor().state() == db::edit_state::none) db::raise(face::dao, fault::no_edit_in_progress);
  cursor().cancel_update();
}
void Recordset::Delete() { cursor().remove(); }
void Recordset::Requery() { cursor().requery(); }

int Recordset::EditMode() const {
  switch (cursor().state()) {
    case db::edit_state::editing: return dbEditInProgress;
    case db::edit_state::adding: return dbEditAdd;
    default: return dbEditNone;
  }
}

void Recordset::Close() {
  if (!cursor_) db::raise(face::dao, fault::object_closed);
  cursor_.reset();
}

FieldsPtr Recordset::GetFields() {
  // Called only for its check, so a closed set raises 3420 here and not at the first field used;
  // shared_from_this needs the Recordset to be owned by a shared_ptr, as OpenRecordset makes it.
  cursor();
  return std::make_shared<Fields>(shared_from_this());
}

_variant_t Recordset::GetValue(std::wstring_view field) const {
  const auto& c = cursor();
  return c.value(c.column_index(field));
}

void Recordset::PutValue(std::wstring_view field, const _variant_t& value) {
  auto& c = cursor();
  c.set_value(c.column_index(field), value);
}

// --- Fields --------------------------------------------------------------------------------------

long Fields::Count() const { return static_cast<long>(owner_->cursor().columns().size()); }

FieldPtr Fields::GetItem(std::wstring_view name) const {
  // The Field keeps the column's index, found once here, not its name.
  return std::make_shared<Field>(owner_, owner_->cursor().column_index(name));
}

FieldPtr Fields::GetItem(long index) const {
  // Valid indexes run from 0 to Count()-1: with three columns, 3 or -1 raises 3265.
  if (index < 0 || index >= Count()) db::raise(face::dao, fault::item_not_found);
  return std::make_shared<Field>(owner_, static_cast<std::size_t>(index));
}

std::wstring Field::Name() const { return owner_->cursor().columns().at(index_).name; }
std::wstring Field::SourceTable() const { return owner_->cursor().columns().at(index_).table; }
std::wstring Field::SourceField() const { return owner_->cursor().columns().at(index_).origin; }

int Field::Type() const { return data_type_of(owner_->cursor().field_type(index_)); }

_variant_t Field::GetValue() const { return owner_->cursor().value(index_); }
void Field::PutValue(const _variant_t& value) { owner_->cursor().set_value(index_, value); }

}  // namespace platform::dao
