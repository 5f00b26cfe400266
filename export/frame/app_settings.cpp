/*
 * Builds the settings object the program shares, seeded from registry and environment defaults,
 * and lets tests put their own in its place through a pointer held in a function-local static.
 * instance() returns that substitute when one is set; otherwise it returns a static copy built on
 * the first such call by with_machine_defaults. settings_override sets the pointer and restores
 * the previous one, so nested overrides unwind as their scopes end. Registry failures arrive as
 * ucl::win32_retcode and are logged, leaving the member defaults in place.
 */
#include "export/frame/app_settings.h"

#include <array>
#include <string>

#include "export/frame/logs.h"
#include "export/frame/setting_paths.h"
#include "foundation/errors/checked_retcode.h"
#include "foundation/errors/error_text.h"
#include "foundation/utils/environment.h"
#include "foundation/utils/registry.h"

namespace qmesprit {
namespace {

constexpr std::string_view quillmark_key = "Software\\Harlund\\Quillmark";
constexpr std::string_view user_setting_key = "Software\\HARLUND\\Quillmark\\DefaultUserSetting";

// Null while no override is active.
app_settings*& settings_in_force() {
  static app_settings* settings = nullptr;
  return settings;
}

void read_database_path(app_settings& settings) {
  try {
    std::string text;
    // database_path is set only when the read reports success; otherwise it stays empty.
    if (ucl::utils::read_registry_string("QMAppPath", text, quillmark_key))
      settings.database_path = path_from_ansi(text);
  } catch (const ucl::win32_retcode& failure) {
    if (auto line = app_log().line())
      line << "Warning: cannot read registry key or value at " << quillmark_key
           << "\\QMAppPath: " << ucl::errors::last_error_text(failure.code());
  }
}

// A name from the registry goes into SQL text, so only a plain column name replaces the default.
void read_material_fields(app_settings& settings) {
  // Each entry binds a registry value name to the member it may overwrite, by reference, so one
  // loop handles all three fields.
  struct material_field {
    const wchar_t* value_name;
    std::wstring& column;
  };
  const std::array<material_field, 3> fields{{{L"MaterialField1", settings.material_field1},
                                              {L"MaterialField2", settings.material_field2},
                                              {L"MaterialField3", settings.material_field3}}};
  try {
    const ucl::utils::registry_key key =
        ucl::utils::open_registry_key(user_setting_key, ucl::utils::registry_flags::current_user);
    for (const material_field& field : fields) {
      std::wstring name;
      // An absent value keeps the default column. A value that fails the check is logged and also
      // keeps it: "DIN; X" holds a blank and ';' and is rejected.
      if (!ucl::utils::read_registry_value(key, field.value_name, name)) continue;
      if (is_plain_column_name(name)) {
        field.column = name;
      } else if (auto line = app_log().line()) {
        line << "Warning: " << utf8(field.value_name) << " in the registry is not a plain column name of Materials; "
             << "using " << utf8(field.column);
      }
    }
  } catch (const ucl::win32_retcode& failure) {
    // An exception from opening the key or from any read ends the loop, so fields already read
    // keep their new names and later ones keep their defaults.
    if (auto line = app_log().line())
      line << "Warning: cannot read registry or value at " << user_setting_key << " (" << failure.code()
           << "): " << ucl::errors::last_error_text(failure.code());
  }
  if (auto line = debug_log().line())
    line << "Materials from registry: '" << utf8(settings.material_field1) << "', '" << utf8(settings.material_field2)
         << "', '" << utf8(settings.material_field3) << "'";
}

std::filesystem::path path_from_environment(std::string_view name) {
  std::string text;
  // An unset variable gives an empty path, which complete_paths treats as "not named".
  return ucl::utils::get_env_var(name, text) ? path_from_ansi(text) : std::filesystem::path();
}

}  // namespace

app_settings& app_settings::instance() {
  // An override wins even after the static copy exists; the static is built only on the first call
  // made without an override, and never rebuilt.
  if (app_settings* settings = settings_in_force()) return *settings;
  static app_settings program_settings = with_machine_defaults();
  return program_settings;
}

app_settings app_settings::with_machine_defaults() {
  app_settings settings;
  read_database_path(settings);
  read_material_fields(settings);
  settings.export_file_path = path_from_environment("QMESPRITExportPath");
  settings.shape_dir = path_from_environment("QMEspritUserModelsPath");
  return settings;
}

void app_settings::add_warning(std::wstring_view text) {
  warnings << text << L'\n';
  export_status = status_warnings;
}

// Keeps the pointer in force before, so the destructor puts it back.
settings_override::settings_override(app_settings& settings) : previous_(settings_in_force()) {
  settings_in_force() = &settings;
}

settings_override::~settings_override() { settings_in_force() = previous_; }

bool is_plain_column_name(std::wstring_view name) {
  // A 65-character name is rejected even when every character is plain.
  constexpr std::size_t longest = 64;
  if (name.empty() || name.size() > longest) return false;
  for (wchar_t c : name) {
    // Fixed ASCII ranges rather than locale classification, so letters such as umlauts are
    // rejected.
    const bool plain = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
    if (!plain) return false;
  }
  return true;
}

}  // namespace qmesprit
