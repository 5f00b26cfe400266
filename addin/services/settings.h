#pragma once
// The add-in's configuration file and language file, and the two reading rules every part of the
// add-in follows through the one INI reader (module_state::LanguageIni):
//   configuration value (key, default): "QMEsprit.cfg" beside the library, section "Default";
//   language text (section, key, English default): the language file of the host's language.
// A missing file or key gives the default, a key with an empty value the empty text; values come
// back without surrounding blanks and quotes, cut to 254 characters.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

#include "addin/services/module_state.h"
#include "platform/com/variant.h"

namespace addin::global {

// The three-letter code of the host's language number: 1 "Fre", 2 "Ita", 3 "Spa", 4 "Ger",
// 5 "Jap", 6 "ChT", 7 "ChP", 8 "Tur", 9 "Kor", 10 "Pol", 11 "Cze", 12 "Swe", any other "Eng".
std::wstring_view language_code(long language_number);

// The add-in folder, AddInName, the code of the connected application's language and ".txt"
// (QMEspritGer.txt for German). A failing host call fails this too.
std::filesystem::path GetLanguageFile(module_state& state);

// "QMEsprit.cfg" in the add-in folder.
std::filesystem::path configuration_file(const module_state& state);

// The INI reader, pointed at the file and section: the first two steps of every read.
clsIniFile& point_language_ini(module_state& state, const std::filesystem::path& file, const std::wstring& section);

std::wstring config_value(module_state& state, const std::wstring& key, const std::wstring& default_value);
std::wstring language_text(module_state& state, const std::wstring& section, const std::wstring& key,
                           const std::wstring& english_default);

// How long a command waits for another one that works in the same folder, from the configuration
// key: whole seconds, 0 not waiting and a day at most (platform/file/lock_wait.h), 120 by default;
// anything else, a negative number too, counts as the default.
std::chrono::seconds folder_wait(module_state& state, const std::wstring& key);

// The value as text, unchanged, unless it is exactly "0" or empty or blank (an empty or null
// value counts as empty); then the configuration value of the key. "0" is compared before
// trimming: " 0" is taken as it is.
std::wstring ValueOrCfg(module_state& state, const platform::_variant_t& value, const std::wstring& key,
                        const std::wstring& default_value);

}  // namespace addin::global
