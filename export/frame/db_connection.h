#pragma once
// The export program's access to the Quillmark database over ADO: the front-end file (the .mde)
// opened with the Jet provider and the workgroup file, the back-end reached through the front-end's
// linked table QMData, the version of both, and the forward-only record sets of the export's
// queries. Every failure arrives as platform::_com_error with the provider's HRESULT and text, but
// for a missing database folder (connect_database).
#include <string>
#include <string_view>
#include <vector>

#include "export/frame/app_settings.h"
#include "platform/db/ado.h"

namespace qmesprit {

// The run's two connections, created unopened. After connect_database `backend` is the front-end
// connection itself, unless QMData is a pass-through link to a back-end of its own. The back-end
// connection is released before the front-end one.
class db_connection {
 public:
  db_connection();

  platform::ado::ConnectionPtr frontend;
  platform::ado::ConnectionPtr backend;
  // The back-end's connection string from the pass-through link; empty when QMData is no such link.
  std::wstring backend_link;
};

// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source='<database>';jet oledb:system database='<workgroup>'"
// with the settings' two paths quoted for a connection string (UTF-8). Logged with every password
// masked; the login itself is not part of it.
std::string build_connection_string(const app_settings& settings);

// Opens the front-end with the settings' user name and password, follows QMData to the back-end
// and stores the two version texts in the settings. A front-end that does not open because the
// database folder is missing fails with the engine's text followed by "err_dbpath_noexists".
void connect_database(db_connection& holder, app_settings& settings);

// Another connection to the back-end that connect_database reached in `first`, opened without
// logging again: for writes beside record sets that keep the first connection reading.
platform::ado::ConnectionPtr connect_backend_again(const db_connection& first, const app_settings& settings);

// "<MainVersion>.<Version>" of the first row of the table, for example "5.12".
std::wstring read_db_version(const platform::ado::ConnectionPtr& connection, std::wstring_view table);

// A forward-only, read-only record set of the query, on its first record (or at its end). Values
// from outside go into `parameters` for the query's "?" placeholders, never into its text.
platform::ado::RecordsetPtr open_recordset(std::wstring_view sql, const platform::ado::ConnectionPtr& connection,
                                           std::vector<platform::_variant_t> parameters = {});

}  // namespace qmesprit
