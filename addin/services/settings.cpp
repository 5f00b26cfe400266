/*
 * Reads configuration values and language texts through the module state's one INI reader, which
 * each read first points at a file and section. It also names the language file from the host's
 * language and turns a configured wait into seconds.
 */
#include "addin/services/settings.h"

#include <array>

#include "addin/services/run_time_errors.h"
#include "addin/services/value_text.h"
#include "platform/file/lock_wait.h"
#include "platform/file/path_text.h"
#include "platform/text/text.h"

namespace addin::global {
namespace {

// Codes by language number, from 1 on.
constexpr std::array<std::wstring_view, 12> language_codes{L"Fre", L"Ita", L"Spa", L"Ger", L"Jap", L"ChT",
                                                           L"ChP", L"Tur", L"Kor", L"Pol", L"Cze", L"Swe"};

}  // namespace

// Every call re-points the shared reader, so the returned reference is read from at once, before
// any other read points it elsewhere.
clsIniFile& point_language_ini(module_state& state, const std::filesystem::path& file, const std::wstring& section) {
  clsIniFile& ini = state.LanguageIni();
  ini.FileName(platform::file::path_to_text(file));
  ini.SectionName(section);
  return ini;
}

// Language 4 gives index 3, "Ger"; 0, 13 or a negative number give "Eng".
std::wstring_view language_code(long language_number) {
  if (language_number >= 1 && language_number <= static_cast<long>(language_codes.size()))
    return language_codes[static_cast<std::size_t>(language_number - 1)];
  return L"Eng";
}

std::filesystem::path GetLanguageFile(module_state& state) {
  // An unset Application fails here as run-time error 91 through must.
  const long language = must(state.Application).Language();
  return state.addin_directory() /
         platform::file::text_to_path(state.AddInName + std::wstring(language_code(language)) + L".txt");
}

std::filesystem::path configuration_file(const module_state& state) { return state.addin_directory() / "QMEsprit.cfg"; }

std::wstring config_value(module_state& state, const std::wstring& key, const std::wstring& default_value) {
  return point_language_ini(state, configuration_file(state), L"Default").GetString(key, default_value);
}

std::chrono::seconds folder_wait(module_state& state, const std::wstring& key) {
  constexpr std::chrono::seconds default_wait(120);
  // The default goes in as the text "120", so a missing key parses to 120; text that is no
  // integer, or a number lock_wait_of rejects, falls back to 120 seconds.
  const auto seconds = platform::text::parse_integer(config_value(state, key, std::to_wstring(default_wait.count())));
  return seconds ? platform::file::lock_wait_of(*seconds).value_or(default_wait) : default_wait;
}

std::wstring language_text(module_state& state, const std::wstring& section, const std::wstring& key,
                           const std::wstring& english_default) {
  return point_language_ini(state, GetLanguageFile(state), section).GetString(key, english_default);
}

std::wstring ValueOrCfg(module_state& state, const platform::_variant_t& value, const std::wstring& key,
                        const std::wstring& default_value) {
  const std::wstring text = value_text(value);
  // A numeric 0 becomes the text "0" and so reads the configuration.
  if (text != L"0" && !platform::text::trim_spaces(text).empty()) return text;
  return config_value(state, key, default_value);
}

}  // namespace addin::global
