#include "addin/services/environment.h"

#include "addin/services/messages.h"
#include "addin/services/settings.h"
#include "platform/environment/environment.h"

namespace addin::global {

std::wstring GetEnvironmentValue(module_state& state, const std::wstring& name) {
  const std::wstring value = platform::environment::get_variable(std::wstring_view(name)).value_or(L"");
  // The reader is pointed at the messages on every call, whether a message follows or not.
  clsIniFile& ini = point_language_ini(state, GetLanguageFile(state), L"MSG");
  if (!value.empty()) return value;
  show_message(L"Enviorementvariable :" + name + ini.GetString(L"notSet", L" not set!"));
  return value;
}

std::optional<std::wstring> require_environment_value(module_state& state, const std::wstring& name) {
  std::wstring value = GetEnvironmentValue(state, name);
  if (value.empty()) return std::nullopt;
  return value;
}

}  // namespace addin::global
