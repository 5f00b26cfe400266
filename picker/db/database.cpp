/*
 * Opens the database afresh for each request. The settings give the connection string, the string
 * and the settings' credentials give a connection, and each record set opens on a connection of
 * its own. Because the settings are held by reference and read at every call, a change to them
 * takes effect with the next query.
 */
#include "picker/db/database.h"

#include "picker/core/log_channels.h"
#include "picker/core/option_text.h"
#include "picker/settings/program_settings.h"
#include "platform/db/connection_string.h"

namespace qmdb {

namespace ado = platform::ado;

std::wstring database::BuildConnectionString() const {
  // The workgroup file is passed only with a user name; an empty name gives nullopt and a string
  // with the data source alone.
  const std::wstring text = platform::db::jet_connection_string(
      settings_.QuillmarkAppPath,
      settings_.QuillmarkUserName.empty() ? std::nullopt : std::optional(settings_.QuillmarkSystemdb));
  // Only the masked form of the string reaches the debug channel.
  if (auto line = qmte::DebugLog().line())
    line << "Connection string: " << qmte::log_text(platform::db::mask_connection_string(text));
  return text;
}

ado::ConnectionPtr database::OpenConnection() const {
  auto connection = ado::Connection::create();
  // User name and password are converted from UTF-8 to wide text; an empty name is passed as an
  // empty string.
  connection->Open(BuildConnectionString(), qmte::option_text(settings_.QuillmarkUserName),
                   qmte::option_text(settings_.QuillmarkUserPass), 0);
  return connection;
}

ado::RecordsetPtr database::OpenRecordset(const query& statement) const {
  auto records = ado::Recordset::create();
  records->Open(statement.sql, OpenConnection(), ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
                statement.parameters);
  return records;
}

bool database::HasRecords(const query& statement) const {
  auto records = ado::Recordset::create();
  // Only the existence of a first row is read: IsEOF right after Open is true exactly when the
  // statement finds nothing.
  records->Open(statement.sql, OpenConnection(), ado::adOpenDynamic, ado::adLockOptimistic, ado::adCmdText,
                statement.parameters);
  return !records->IsEOF();
}

std::wstring database::user_id() const {
  // Example: an empty user name gives Admin; any other name is returned unchanged, converted from
  // UTF-8.
  return settings_.QuillmarkUserName.empty() ? std::wstring(L"Admin") : qmte::option_text(settings_.QuillmarkUserName);
}

}  // namespace qmdb
