#pragma once
// DAO over the database stand-in, with the objects, members and constants that the shape
// generator and the tool-list import use. Failures are platform::_com_error carrying Jet's error
// number (HRESULT 0x800A0000 plus the number; db::dao_error_number reads it back) and message.
// Where DAO would take a QueryDef with Parameters, OpenRecordset and Execute take the values for
// the "?" placeholders directly: values from outside are always bound, never pasted into SQL text.
#include <filesystem>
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

namespace platform::dao {

enum RecordsetTypeEnum {
  dbOpenTable = 1,
  dbOpenDynaset = 2,
  dbOpenSnapshot = 4,
  dbOpenForwardOnly = 8,
  dbOpenDynamic = 16
};
enum RecordsetOptionEnum {
  dbDenyWrite = 1,
  dbDenyRead = 2,
  dbReadOnly = 4,
  dbAppendOnly = 8,
  dbInconsistent = 16,
  dbConsistent = 32,
  dbSQLPassThrough = 64,
  dbFailOnError = 128,
  dbForwardOnly = 256,
  dbSeeChanges = 512
};
enum EditModeEnum { dbEditNone = 0, dbEditInProgress = 1, dbEditAdd = 2 };
enum DataTypeEnum {
  dbBoolean = 1,
  dbByte = 2,
  dbInteger = 3,
  dbLong = 4,
  dbCurrency = 5,
  dbSingle = 6,
  dbDouble = 7,
  dbDate = 8,
  dbBinary = 9,
  dbText = 10,
  dbLongBinary = 11,
  dbMemo = 12,
  dbBigInt = 16
};

class Database;
class Recordset;
class Fields;
class Field;
using DatabasePtr = std::shared_ptr<Database>;
using RecordsetPtr = std::shared_ptr<Recordset>;
using FieldsPtr = std::shared_ptr<Fields>;
using FieldPtr = std::shared_ptr<Field>;

// The engine's settings for the databases it opens afterwards: the workgroup file (empty: the
// engine's default workgroup, db::default_workgroup), the user and the password.
class DBEngine {
 public:
  const std::filesystem::path& SystemDB() const noexcept { return system_db_; }
  void PutSystemDB(std::filesystem::path file) { system_db_ = std::move(file); }
  const std::wstring& DefaultUser() const noexcept { return default_user_; }
  void PutDefaultUser(std::wstring user) { default_user_ = std::move(user); }
  void PutDefaultPassword(std::wstring password) { default_password_ = std::move(password); }

  // Opens an existing database file shared, for reading and writing unless `read_only`.
  DatabasePtr OpenDatabase(const std::filesystem::path& name, bool exclusive = false, bool read_only = false,
                           std::wstring_view connect = {}) const;

 private:
  std::filesystem::path system_db_;
  std::wstring default_user_ = L"admin";
  std::wstring default_password_;
};

class Database : public std::enable_shared_from_this<Database> {
 public:
  explicit Database(std::shared_ptr<db::session> session) : session_(std::move(session)) {}

  // Snapshots and forward-only sets are read-only; dynasets, dynamic and table-type sets are
  // updatable unless dbReadOnly is given. A name without SELECT opens that table.
  RecordsetPtr OpenRecordset(std::wstring_view source, int type = dbOpenDynaset, int options = 0,
                             std::vector<_variant_t> parameters = {});
  void Execute(std::wstring_view sql, int options = 0, std::span<const _variant_t> parameters = {});
  long RecordsAffected() const noexcept { return records_affected_; }

  // Transactions of the workspace; they nest, and a Rollback undoes everything since BeginTrans.
  void BeginTrans();
  void CommitTrans();
  void Rollback();

  std::wstring Name() const;
  void Close();
  const std::shared_ptr<db::session>& open_session() const;  // raises when closed

 private:
  std::shared_ptr<db::session> session_;
  long records_affected_ = 0;
};

class Recordset : public std::enable_shared_from_this<Recordset> {
 public:
  explicit Recordset(std::shared_ptr<db::record_cursor> cursor, int type) : cursor_(std::move(cursor)), type_(type) {}

  int Type() const noexcept { return type_; }
  bool Updatable() const;
  bool IsEOF() const;
  bool IsBOF() const;
  void MoveFirst();
  void MoveNext();
  void MovePrevious();
  void MoveLast();
  void Move(long rows);
  long RecordCount() const;       // every row of the set; -1 is never returned
  long AbsolutePosition() const;  // 0-based, -1 without a current record
  void PutAbsolutePosition(long position);

  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  void Delete();
  void Requery();
  int EditMode() const;
  void Close();

  FieldsPtr GetFields();
  // Shorthand for Fields(name).Value and Fields(name).Value = v.
  _variant_t GetValue(std::wstring_view field) const;
  void PutValue(std::wstring_view field, const _variant_t& value);

  db::record_cursor& cursor() const;  // raises when closed

 private:
  std::shared_ptr<db::record_cursor> cursor_;
  int type_;
};

class Fields {
 public:
  explicit Fields(RecordsetPtr owner) : owner_(std::move(owner)) {}
  long Count() const;
  // By name without regard to case; a qualified name such as "Tools.nonmetric" picks the column of
  // that table. An unknown name raises error 3265.
  FieldPtr GetItem(std::wstring_view name) const;
  FieldPtr GetItem(long index) const;

 private:
  RecordsetPtr owner_;
};

class Field {
 public:
  Field(RecordsetPtr owner, std::size_t index) : owner_(std::move(owner)), index_(index) {}
  std::wstring Name() const;
  std::wstring SourceTable() const;
  std::wstring SourceField() const;
  int Type() const;
  _variant_t GetValue() const;
  // Converted to the column's type, as Jet converts assigned values (error 3421 when it cannot).
  void PutValue(const _variant_t& value);

 private:
  RecordsetPtr owner_;
  std::size_t index_;
};

}  // namespace platform::dao
