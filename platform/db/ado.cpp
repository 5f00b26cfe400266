/*
 * Provides ADO objects on top of the db layer. A Connection parses its connection string and opens
 * a db::session. A Recordset builds a db::record_cursor on that session. Fields and Field hold the
 * Recordset and look up its cursor on every call, so they follow the current record and raise once
 * it is closed. Every failure goes through db::raise with the ADO face.
 */
#include "platform/db/ado.h"

#include <filesystem>

#include "platform/db/connection_string.h"
#include "platform/db/find_criteria.h"
#include "platform/db/record_cursor.h"
#include "platform/db/jet_sql.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace platform::ado {
namespace {

using db::face;
using db::fault;

// The Provider value is compared with these names without regard to case. Any other value, or a
// missing Provider key, makes Open fail with provider_not_found.
constexpr std::wstring_view known_providers[] = {L"Microsoft.Jet.OLEDB.4.0", L"Microsoft.ACE.OLEDB.12.0"};

// Types with no entry here, such as VT_I1 or VT_UI2, are reported as adVariant.
DataTypeEnum data_type_of(VARTYPE type) {
  switch (type) {
    case VT_UI1: return adUnsignedTinyInt;
    case VT_I2: return adSmallInt;
    case VT_I4:
    case VT_INT: return adInteger;
    case VT_I8: return adBigInt;
    case VT_R4: return adSingle;
    case VT_R8: return adDouble;
    case VT_CY: return adCurrency;
    case VT_DATE: return adDate;
    case VT_BOOL: return adBoolean;
    case VT_BSTR: return adVarWChar;
    case VT_BYTES: return adLongVarBinary;
    default: return adVariant;
  }
}

}  // namespace

// --- Connection ----------------------------------------------------------------------------------

ConnectionPtr Connection::create() { return std::make_shared<Connection>(); }

// An already open connection raises before any parsing. The options argument is ignored. A
// non-empty user or password argument takes precedence over the connection string keys, while an
// empty one falls back to them.
void Connection::Open(std::wstring_view connection_string, std::wstring_view user, std::wstring_view password, long) {
  if (session_) db::raise(face::ado, fault::operation_not_allowed);
  const auto pairs = db::parse_connection_string(connection_string);
  const auto provider = db::connection_value(pairs, L"Provider");
  bool known = false;
  for (auto name : known_providers) known = known || (provider && text::iequals(*provider, name));
  // The provider is checked before the Data Source, so a wrong provider is reported even when the
  // file is missing too.
  if (!known) db::raise(face::ado, fault::provider_not_found);
  const auto source = db::connection_value(pairs, L"Data Source");
  if (!source || source->empty()) db::raise(face::ado, fault::file_not_found, L"");

  db::login_data login;
  login.workgroup =
      platform::file::text_to_path(db::connection_value(pairs, L"Jet OLEDB:System database").value_or(L""));
  login.user = !user.empty() ? std::wstring(user) : db::connection_value(pairs, L"User ID").value_or(L"");
  login.password = !password.empty() ? std::wstring(password) : db::connection_value(pairs, L"Password").value_or(L"");
  session_ = db::session::open(face::ado, platform::file::text_to_path(*source), login);
  // The masked string is stored only after the session opens. A failed Open therefore leaves the
  // connection closed and its previous string in place.
  connection_string_ = db::mask_connection_string(connection_string);
}

void Connection::Close() {
  // Closing a connection that is already closed raises object_closed.
  if (!session_) db::raise(face::ado, fault::object_closed);
  session_.reset();
}

long Connection::State() const noexcept { return session_ ? adStateOpen : adStateClosed; }

std::wstring Connection::ConnectionString() const { return connection_string_; }

// Every operation that needs the database goes through this check, including Execute, the
// transaction calls, Recordset::Open and the ADOX catalogue.
const std::shared_ptr<db::session>& Connection::open_session() const {
  if (!session_) db::raise(face::ado, fault::object_closed);
  return session_;
}

long Connection::Execute(std::wstring_view command_text, long options, std::span<const _variant_t> parameters) {
  // Masking with 0x7F drops the option bits and keeps the command type. For example, adCmdTable
  // or-ed with adExecuteNoRecords is 0x82, which masks to 2, so the text is taken as a table name.
  const std::wstring sql =
      (options & 0x7F) == adCmdTable ? db::table_source_sql(command_text) : std::wstring(command_text);
  return static_cast<long>(open_session()->execute(sql, parameters));
}

long Connection::BeginTrans() { return open_session()->begin_transaction(); }
void Connection::CommitTrans() { open_session()->commit_transaction(); }
void Connection::RollbackTrans() { open_session()->rollback_transaction(); }

// --- Recordset -----------------------------------------------------------------------------------

RecordsetPtr Recordset::create() { return std::make_shared<Recordset>(); }

void Recordset::Open(std::wstring_view source, const ConnectionPtr& active_connection, CursorTypeEnum cursor_type,
                     LockTypeEnum lock_type, long options, std::vector<_variant_t> parameters) {
  if (cursor_) db::raise(face::ado, fault::operation_not_allowed);
  if (!active_connection) db::raise(face::ado, fault::object_closed);
  const long command = options & 0x7F;
  // The comparison with adCmdUnspecified uses the full options value, because -1 masked with 0x7F
  // is 127. With the default adCmdText, the source is sent as SQL even when it is not a SELECT
  // statement.
  const bool table = command == adCmdTable || (options & adCmdTableDirect) ||
                     ((options == adCmdUnspecified || command == adCmdUnknown) && !db::is_select_statement(source));
  const std::wstring sql = table ? db::table_source_sql(source) : std::wstring(source);
  const bool updatable = lock_type != adLockReadOnly && lock_type != adLockUnspecified;
  // Keyset, dynamic and static cursors all become buffered; only forward-only and unspecified read
  // as they move.
  const auto kind = cursor_type == adOpenForwardOnly || cursor_type == adOpenUnspecified ? db::cursor_kind::forward_only
                                                                                         : db::cursor_kind::buffered;
  cursor_ = std::make_shared<db::record_cursor>(active_connection->open_session(), sql, std::move(parameters), kind,
                                                updatable);
  cursor_type_ = cursor_type == adOpenUnspecified ? adOpenForwardOnly : cursor_type;
  // The reported lock type falls back to read-only whenever the cursor reports that it cannot
  // update, even if an updatable lock was asked for.
  lock_type_ = updatable && cursor_->updatable() ? lock_type : adLockReadOnly;
}

void Recordset::Close() {
  if (!cursor_) db::raise(face::ado, fault::object_closed);
  cursor_.reset();
}

long Recordset::State() const noexcept { return cursor_ ? adStateOpen : adStateClosed; }

// Every Recordset member except State and the two type getters goes through this check, so they
// raise object_closed after Close.
db::record_cursor& Recordset::cursor() const {
  if (!cursor_) db::raise(face::ado, fault::object_closed);
  return *cursor_;
}

bool Recordset::IsEOF() const { return cursor().eof(); }
bool Recordset::IsBOF() const { return cursor().bof(); }
void Recordset::MoveNext() { cursor().move_next(); }
void Recordset::MovePrevious() { cursor().move_previous(); }
void Recordset::MoveFirst() { cursor().move_first(); }
void Recordset::MoveLast() { cursor().move_last(); }
void Recordset::Move(long records) { cursor().move(records); }
long Recordset::RecordCount() const { return cursor().record_count(); }

long Recordset::AbsolutePosition() const {
  const auto& c = cursor();
  // The cursor's position is zero-based, so index 0 reports as 1; without a position the set
  // reports EOF (-3) or BOF (-2).
  if (c.forward_only()) return adPosUnknown;
  if (const auto index = c.position()) return *index + 1;
  return c.eof() ? adPosEOF : adPosBOF;
}

void Recordset::PutAbsolutePosition(long position) {
  // Positions count from 1, so 5 moves to index 4, while 0 or a negative value raises
  // invalid_argument.
  if (position < 1) db::raise(face::ado, fault::invalid_argument);
  cursor().set_position(position - 1);
}

void Recordset::Find(std::wstring_view criteria, long skip_records, SearchDirectionEnum direction) {
  auto& c = cursor();
  const db::find_criteria criterion = db::parse_find_criteria(face::ado, criteria);
  // The column is resolved once before the search, and each visited row is then tested by that
  // index.
  const std::size_t column = c.column_index(criterion.column);
  // Any direction other than adSearchBackward searches forwards.
  c.find([&](const db::record_cursor& at) { return criterion.matches(at.value(column)); }, skip_records,
         direction != adSearchBackward);
}

FieldsPtr Recordset::GetFields() {
  // Called only so that a closed set raises. The Fields object keeps the set alive through
  // shared_from_this, which needs the Recordset to be owned by a shared pointer, as create
  // provides.
  cursor();
  return std::make_shared<Fields>(shared_from_this());
}

void Recordset::AddNew() { cursor().begin_add(); }
void Recordset::Update() { cursor().update(); }
void Recordset::CancelUpdate() { cursor().cancel_update(); }
void Recordset::Delete() { cursor().remove(); }
void Recordset::Requery() { cursor().requery(); }

EditModeEnum Recordset::EditMode() const {
  switch (cursor().state()) {
    case db::edit_state::editing: return adEditInProgress;
    case db::edit_state::adding: return adEditAdd;
    // The cursor's other edit states map to adEditNone, so adEditDelete never comes from this
    // function.
    default: return adEditNone;
  }
}

// --- Fields --------------------------------------------------------------------------------------

long Fields::Count() const { return static_cast<long>(owner_->cursor().columns().size()); }

FieldPtr Fields::GetItem(std::wstring_view name) const {
  // The index is resolved once here. The Field keeps that column as the set moves, and an unknown
  // name raises from column_index.
  return std::make_shared<Field>(owner_, owner_->cursor().column_index(name));
}

FieldPtr Fields::GetItem(long index) const {
  // Indices run from 0 to Count() - 1.
  if (index < 0 || index >= Count()) db::raise(face::ado, fault::item_not_found);
  return std::make_shared<Field>(owner_, static_cast<std::size_t>(index));
}

// at() throws std::out_of_range if the index no longer fits the cursor's columns.
std::wstring Field::Name() const { return owner_->cursor().columns().at(index_).name; }
_variant_t Field::GetValue() const { return owner_->cursor().value(index_); }
void Field::PutValue(const _variant_t& value) { owner_->cursor().set_value(index_, value); }

DataTypeEnum Field::Type() const { return data_type_of(owner_->cursor().field_type(index_)); }

}  // namespace platform::ado
