/*
 * Opens the database connections an export uses: the front-end with the settings' login, and a
 * back-end. The back-end is either a separate connection to the target of a pass-through link
 * table or the front-end itself. connect_database does this once and keeps the link text in the
 * holder, so connect_backend_again can open a further back-end connection the same way; it then
 * reads both version strings. Connection strings are logged only after masking. open_recordset is
 * the shared read-only, forward-only query helper.
 */
#include "export/frame/db_connection.h"

#include <system_error>

#include "export/frame/frame_messages.h"
#include "export/frame/logs.h"
#include "platform/db/adox.h"
#include "platform/db/connection_string.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

constexpr std::wstring_view link_table = L"QMData";
constexpr std::wstring_view pass_through = L"PASS-THROUGH";
constexpr std::wstring_view link_provider_property = L"Jet OLEDB:Link Provider String";

// The back-end's connection string when QMData is a pass-through link, else empty.
std::wstring pass_through_link(const platform::ado::ConnectionPtr& frontend) {
  // An ADOX catalog bound to the front-end connection, so the link table's type and properties can
  // be read through it.
  const auto catalog = platform::adox::Catalog::create();
  catalog->PutActiveConnection(frontend);
  const platform::adox::TablePtr table = catalog->GetTables()->GetItem(link_table);
  // Any other table type means the front-end itself serves as the back-end.
  if (table->Type() != pass_through) return {};
  return table->GetProperties()->GetItem(link_provider_property)->GetValue().to_text();
}

std::wstring connection_string_text(const app_settings& settings) {
  return platform::db::jet_connection_string(settings.database_path, settings.workgroup_path);
}

void log_connection_string(std::wstring_view text) {
  if (auto line = app_log().line())
    line << "Connection string: " << platform::text::wide_to_system(platform::db::mask_connection_string(text));
}

// The folder the database setting names: the setting itself when it names a folder, else the
// folder of the database file it names. Empty without a setting.
std::filesystem::path database_folder(const std::filesystem::path& database_path) {
  std::error_code unknown;
  // A path counts as a file when it is an existing regular file or ends in .mde in any case, so a
  // missing D:\db\x.MDE still gives D:\db. An error from is_regular_file counts as "not a file".
  const bool names_file = std::filesystem::is_regular_file(database_path, unknown) ||
                          platform::text::iequals(database_path.extension().string(), ".mde");
  return names_file ? database_path.parent_path() : database_path;
}

// Opens the front-end with the settings' login.
void open_frontend(platform::ado::Connection& connection, const std::wstring& text, const app_settings& settings) {
  connection.Open(text, platform::text::utf8_to_wide(settings.user_name),
                  platform::text::utf8_to_wide(settings.password), 0);
}

// Opens the front-end as the run's first connection. When its folder is missing the engine's text
// names only the first file it missed there (the workgroup file), never the folder: the failure
// then also names the folder, which is what the user has to mend.
void open_first_frontend(platform::ado::Connection& connection, const std::wstring& text,
                         const app_settings& settings) {
  try {
    open_frontend(connection, text, settings);
  } catch (const platform::_com_error&) {
    const std::filesystem::path folder = database_folder(settings.database_path);
    std::error_code unknown;
    // The engine's error is rethrown unchanged when the folder exists or no database setting was
    // given. failure_text can take current_exception because this runs inside the catch block.
    if (folder.empty() || std::filesystem::is_directory(folder, unknown)) throw;
    throw ucl::errors::format_exception(failure_text(std::current_exception()) + L"\n\n" +
                                        frame_text("err_dbpath_noexists", {platform::file::path_to_text(folder)}));
  }
}

}  // namespace

db_connection::db_connection()
    : frontend(platform::ado::Connection::create()), backend(platform::ado::Connection::create()) {}

std::string build_connection_string(const app_settings& settings) {
  const std::wstring text = connection_string_text(settings);
  log_connection_string(text);
  return platform::text::wide_to_system(text);
}

void connect_database(db_connection& holder, app_settings& settings) {
  const std::wstring text = connection_string_text(settings);
  log_connection_string(text);
  open_first_frontend(*holder.frontend, text, settings);
  // Must follow the front-end open, since the catalog reads the link table through that
  // connection.
  holder.backend_link = pass_through_link(holder.frontend);
  if (!holder.backend_link.empty()) {
    if (auto line = app_log().line())
      line << "Connecting directly to: " << utf8(platform::db::mask_connection_string(holder.backend_link));
    holder.backend->Open(holder.backend_link, L"", L"", 0);
  } else {
    // backend then points to the same connection as frontend, and the connection created for it in
    // the constructor is released.
    holder.backend = holder.frontend;
  }
  // Both tables hold MainVersion and Version; with a single connection both queries go through it.
  settings.frontend_version = read_db_version(holder.frontend, L"Quillmark");
  settings.backend_version = read_db_version(holder.backend, link_table);
}

platform::ado::ConnectionPtr connect_backend_again(const db_connection& first, const app_settings& settings) {
  auto connection = platform::ado::Connection::create();
  // Opens the back-end the way connect_database did: the stored link with an empty login, or the
  // front-end with the settings' login. open_first_frontend's missing-folder text is not added
  // here.
  if (first.backend_link.empty()) open_frontend(*connection, connection_string_text(settings), settings);
  else connection->Open(first.backend_link, L"", L"", 0);
  return connection;
}

std::wstring read_db_version(const platform::ado::ConnectionPtr& connection, std::wstring_view table) {
  const std::wstring sql = L"SELECT [MainVersion], [Version] FROM [" + std::wstring(table) + L"]";
  if (auto line = debug_log().line()) line << "Select: " << utf8(sql);
  const platform::ado::RecordsetPtr versions = open_recordset(sql, connection);
  const platform::ado::FieldsPtr fields = versions->GetFields();
  // MainVersion 5 and Version 12 give "5.12".
  const std::uint32_t minor = fields->GetItem(L"Version")->GetValue().to_uint();
  const std::uint32_t main = fields->GetItem(L"MainVersion")->GetValue().to_uint();
  return std::to_wstring(main) + L"." + std::to_wstring(minor);
}

platform::ado::RecordsetPtr open_recordset(std::wstring_view sql, const platform::ado::ConnectionPtr& connection,
                                           std::vector<platform::_variant_t> parameters) {
  // A null connection raises a COM error with E_POINTER before any recordset is opened.
  if (!connection) throw platform::_com_error(platform::E_POINTER);
  auto records = platform::ado::Recordset::create();
  // The parameters are moved into Open, and the recordset reads the rows once, forward-only and
  // read-only.
  records->Open(sql, connection, platform::ado::adOpenForwardOnly, platform::ado::adLockReadOnly,
                platform::ado::adCmdText, std::move(parameters));
  return records;
}

}  // namespace qmesprit
