#include "export/frame/db_connection.h"

#include "export/frame/logs.h"
#include "platform/db/adox.h"
#include "platform/db/connection_string.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

constexpr std::wstring_view link_table = L"QMData";
constexpr std::wstring_view pass_through = L"PASS-THROUGH";
constexpr std::wstring_view link_provider_property = L"Jet OLEDB:Link Provider String";

// The back-end's connection string when QMData is a pass-through link, else empty.
std::wstring pass_through_link(const platform::ado::ConnectionPtr& frontend) {
  const auto catalog = platform::adox::Catalog::create();
  catalog->PutActiveConnection(frontend);
  const platform::adox::TablePtr table = catalog->GetTables()->GetItem(link_table);
  if (table->Type() != pass_through) return {};
  return table->GetProperties()->GetItem(link_provider_property)->GetValue().to_text();
}

std::string connection_string_text(const app_settings& settings) {
  return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" +
         platform::db::quote_connection_value(settings.database_path.string()) + ";jet oledb:system database=" +
         platform::db::quote_connection_value(settings.workgroup_path.string());
}

// Opens the front-end with the settings' login.
void open_frontend(platform::ado::Connection& connection, const std::string& text, const app_settings& settings) {
  connection.Open(platform::text::system_to_wide(text), platform::text::utf8_to_wide(settings.user_name),
                  platform::text::utf8_to_wide(settings.password), 0);
}

}  // namespace

db_connection::db_connection()
    : frontend(platform::ado::Connection::create()), backend(platform::ado::Connection::create()) {}

std::string build_connection_string(const app_settings& settings) {
  const std::string text = connection_string_text(settings);
  if (auto line = app_log().line()) line << "Connection string: " << platform::db::mask_connection_string(text);
  return text;
}

void connect_database(db_connection& holder, app_settings& settings) {
  open_frontend(*holder.frontend, build_connection_string(settings), settings);
  holder.backend_link = pass_through_link(holder.frontend);
  if (!holder.backend_link.empty()) {
    if (auto line = app_log().line())
      line << "Connecting directly to: " << utf8(platform::db::mask_connection_string(holder.backend_link));
    holder.backend->Open(holder.backend_link, L"", L"", 0);
  } else {
    holder.backend = holder.frontend;
  }
  settings.frontend_version = read_db_version(holder.frontend, L"Quillmark");
  settings.backend_version = read_db_version(holder.backend, link_table);
}

platform::ado::ConnectionPtr connect_backend_again(const db_connection& first, const app_settings& settings) {
  auto connection = platform::ado::Connection::create();
  if (first.backend_link.empty())
    open_frontend(*connection, connection_string_text(settings), settings);
  else
    connection->Open(first.backend_link, L"", L"", 0);
  return connection;
}

std::wstring read_db_version(const platform::ado::ConnectionPtr& connection, std::wstring_view table) {
  const std::wstring sql = L"SELECT [MainVersion], [Version] FROM [" + std::wstring(table) + L"]";
  if (auto line = debug_log().line()) line << "Select: " << utf8(sql);
  const platform::ado::RecordsetPtr versions = open_recordset(sql, connection);
  const platform::ado::FieldsPtr fields = versions->GetFields();
  const std::uint32_t minor = fields->GetItem(L"Version")->GetValue().to_uint();
  const std::uint32_t main = fields->GetItem(L"MainVersion")->GetValue().to_uint();
  return std::to_wstring(main) + L"." + std::to_wstring(minor);
}

platform::ado::RecordsetPtr open_recordset(std::wstring_view sql, const platform::ado::ConnectionPtr& connection,
                                           std::vector<platform::_variant_t> parameters) {
  if (!connection) throw platform::_com_error(platform::E_POINTER);
  auto records = platform::ado::Recordset::create();
  records->Open(sql, connection, platform::ado::adOpenForwardOnly, platform::ado::adLockReadOnly,
                platform::ado::adCmdText, std::move(parameters));
  return records;
}

}  // namespace qmesprit
