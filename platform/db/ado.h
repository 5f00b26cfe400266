#pragma once
// ADO over the database stand-in, with the objects, members and constants that the export program
// and the tool picker use. Objects are held by shared pointers, as COM interface pointers are
// counted; every failure is a platform::_com_error with the provider's HRESULT and description.
// Where ADO would take a Command with Parameters, Open and Execute take the values for the "?"
// placeholders directly: values from outside are always bound, never pasted into SQL text.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"

namespace platform::db {
class session;
class record_cursor;
}  // namespace platform::db

namespace platform::ado {

enum CursorTypeEnum {
  adOpenUnspecified = -1,
  adOpenForwardOnly = 0,
  adOpenKeyset = 1,
  adOpenDynamic = 2,
  adOpenStatic = 3
};
enum LockTypeEnum {
  adLockUnspecified = -1,
  adLockReadOnly = 1,
  adLockPessimistic = 2,
  adLockOptimistic = 3,
  adLockBatchOptimistic = 4
};
enum CommandTypeEnum { adCmdUnspecified = -1, adCmdText = 1, adCmdTable = 2, adCmdUnknown = 8, adCmdTableDirect = 512 };
// Execute options are or-ed with a command type, so they are plain numbers, not a second enum.
inline constexpr long adOptionUnspecified = -1;
inline constexpr long adExecuteNoRecords = 0x80;
enum ObjectStateEnum { adStateClosed = 0, adStateOpen = 1 };
enum PositionEnum { adPosUnknown = -1, adPosBOF = -2, adPosEOF = -3 };
enum SearchDirectionEnum { adSearchBackward = -1, adSearchForward = 1 };
enum EditModeEnum { adEditNone = 0, adEditInProgress = 1, adEditAdd = 2, adEditDelete = 4 };
enum DataTypeEnum {
  adEmpty = 0,
  adSmallInt = 2,
  adInteger = 3,
  adSingle = 4,
  adDouble = 5,
  adCurrency = 6,
  adDate = 7,
  adBSTR = 8,
  adBoolean = 11,
  adVariant = 12,
  adUnsignedTinyInt = 17,
  adBigInt = 20,
  adVarWChar = 202,
  adLongVarBinary = 205
};

class Connection;
class Recordset;
class Fields;
class Field;
using ConnectionPtr = std::shared_ptr<Connection>;
using RecordsetPtr = std::shared_ptr<Recordset>;
using FieldsPtr = std::shared_ptr<Fields>;
using FieldPtr = std::shared_ptr<Field>;

class Connection {
 public:
  static ConnectionPtr create();

  // Connection string keys: Provider (Microsoft.Jet.OLEDB.4.0), Data Source (the database file),
  // Jet OLEDB:System database (the workgroup file; empty or absent: the default workgroup),
  // User ID and Password (used when the arguments are empty). An empty user is "Admin".
  void Open(std::wstring_view connection_string, std::wstring_view user = {}, std::wstring_view password = {},
            long options = -1);
  void Close();
  long State() const noexcept;
  // The connection string as it was opened, with every password masked.
  std::wstring ConnectionString() const;

  // Runs a statement; the result is the number of records it changed.
  long Execute(std::wstring_view command_text, long options = adCmdText, std::span<const _variant_t> parameters = {});

  long BeginTrans();
  void CommitTrans();
  void RollbackTrans();

  const std::shared_ptr<db::session>& open_session() const;  // raises when closed

 private:
  std::shared_ptr<db::session> session_;
  std::wstring connection_string_;
};

class Recordset : public std::enable_shared_from_this<Recordset> {
 public:
  static RecordsetPtr create();

  // A source that is no SELECT statement (or adCmdTable) opens the table of that name. Forward-only
  // read-only sets read as they move; all others hold their rows, and a lock type other than
  // read-only makes them updatable.
  void Open(std::wstring_view source, const ConnectionPtr& active_connection,
            CursorTypeEnum cursor_type = adOpenForwardOnly, LockTypeEnum lock_type = adLockReadOnly,
            long options = adCmdText, std::vector<_variant_t> parameters = {});
  void Close();
  long State() const noexcept;
  CursorTypeEnum CursorType() const noexcept { return cursor_type_; }
  LockTypeEnum LockType() const noexcept { return lock_type_; }

  bool IsEOF() const;
  bool IsBOF() const;
  void MoveNext();
  void MovePrevious();
  void MoveFirst();
  void MoveLast();
  void Move(long records);
  long RecordCount() const;       // -1 for a forward-only set
  long AbsolutePosition() const;  // 1-based, or adPosBOF / adPosEOF / adPosUnknown
  void PutAbsolutePosition(long position);
  // Criteria "Column op value" with op one of = <> < > <= >= LIKE and a number, a 'text' or a
  // #date#. Searches from the current record (after skipping); without a match the set is at EOF
  // (or BOF searching backwards).
  void Find(std::wstring_view criteria, long skip_records = 0, SearchDirectionEnum direction = adSearchForward);

  FieldsPtr GetFields();

  void AddNew();
  void Update();
  void CancelUpdate();
  void Delete();
  void Requery();
  EditModeEnum EditMode() const;

  db::record_cursor& cursor() const;  // raises when closed

 private:
  std::shared_ptr<db::record_cursor> cursor_;
  CursorTypeEnum cursor_type_ = adOpenForwardOnly;
  LockTypeEnum lock_type_ = adLockReadOnly;
};

// The fields of a record set's current record; they follow the record set as it moves.
class Fields {
 public:
  explicit Fields(RecordsetPtr owner) : owner_(std::move(owner)) {}
  long Count() const;
  // By name without regard to case (also "Table.column"); an unknown name raises 0x800A0CC1.
  FieldPtr GetItem(std::wstring_view name) const;
  FieldPtr GetItem(long index) const;  // counts from 0

 private:
  RecordsetPtr owner_;
};

class Field {
 public:
  Field(RecordsetPtr owner, std::size_t index) : owner_(std::move(owner)), index_(index) {}
  std::wstring Name() const;
  _variant_t GetValue() const;  // NULL stays VT_NULL, as the provider delivers it
  void PutValue(const _variant_t& value);
  DataTypeEnum Type() const;

 private:
  RecordsetPtr owner_;
  std::size_t index_;
};

}  // namespace platform::ado
