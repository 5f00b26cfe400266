#pragma once
// The picker's way into the Quillmark database: the connection string from the settings and a
// fresh connection for every query, check and update, released with the query. Every failure of
// the database arrives as platform::_com_error with the provider's HRESULT and description; nothing
// here catches it.
#include <string>

#include "picker/db/query.h"
#include "platform/db/ado.h"

namespace qmte {
struct ProgramSettings;
}

namespace qmdb {

class database {
 public:
  // Reads the settings at every call, so paths resolved later are used.
  explicit database(const qmte::ProgramSettings& settings) : settings_(settings) {}

  // The Jet provider with the front-end as data source and, when a user name is set, the workgroup
  // file; paths quoted so that any character may occur in them. Logged to the debug channel.
  std::wstring BuildConnectionString() const;
  // A new open connection with the user name and password of the settings.
  platform::ado::ConnectionPtr OpenConnection() const;
  // A forward-only, read-only record set on a connection of its own.
  platform::ado::RecordsetPtr OpenRecordset(const query& statement) const;
  // Whether the statement finds a row.
  bool HasRecords(const query& statement) const;

  // The user id the picker's writes are made for: the user name, or "Admin" without one.
  std::wstring user_id() const;

 private:
  const qmte::ProgramSettings& settings_;
};

}  // namespace qmdb
