#pragma once
// The environment: variables of the own process, and machine variables that programs started
// later inherit. Variable names compare without regard to case, so a variable published as
// "QMESPRITExportPath" is found as "QMEspritExportPath".
//
// The process environment holds UTF-8. The wide calls decode it; the narrow calls hand text over
// in the ANSI code page, as the A functions do. Calls that can fail return a Win32 error code.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/error_codes.h"

namespace platform::environment {

// --- The own process ----------------------------------------------------------------------------------
// The value, or nothing when the variable is not set; a variable set to the empty text is set.
std::optional<std::wstring> get_variable(std::wstring_view name);
std::optional<std::string> get_variable(std::string_view name);

// Sets a variable. One that exists under another case keeps its name and takes the value, so there
// is never a second one. A value ends at its first NUL. An empty name, or one holding "=" or a NUL,
// gives 87.
win32_error set_variable(std::wstring_view name, std::wstring_view value);
win32_error set_variable(std::string_view name, std::string_view value);

// Removes the variable in whatever case it is set; 203 when it is not set.
win32_error unset_variable(std::wstring_view name);
win32_error unset_variable(std::string_view name);

// --- Machine variables --------------------------------------------------------------------------------
// The registry key (below HKEY_LOCAL_MACHINE) whose values are the machine's environment.
inline constexpr std::wstring_view machine_environment_key =
    L"System\\CurrentControlSet\\Control\\Session Manager\\Environment";

// Publishes a machine variable for programs started from now on. When the registry holds the same
// text as REG_SZ, nothing happens and `written` is false. Otherwise (no value, another type such as
// REG_EXPAND_SZ, another text) the value is written as REG_SZ with its terminating NUL, set in the
// own process too, and the change is broadcast; `written` is true. A registry failure is returned
// as its code, with nothing set and nothing broadcast.
win32_error publish_machine_variable(std::wstring_view name, std::wstring_view value, bool& written);
win32_error publish_machine_variable(std::string_view name, std::string_view value, bool& written);

// --- The broadcast of a changed setting ---------------------------------------------------------------
// Tells every running program that a setting area ("Environment") changed. Here it is counted and
// handed to the listener in force, if any.
void broadcast_setting_change(std::wstring_view area);
// Broadcasts since the process started.
std::uint64_t broadcast_count();

using broadcast_listener = std::function<void(std::wstring_view area)>;

// Hands every broadcast to `listener` until the end of the scope; scopes nest.
class broadcast_listener_scope {
 public:
  explicit broadcast_listener_scope(broadcast_listener listener);
  ~broadcast_listener_scope();
  broadcast_listener_scope(const broadcast_listener_scope&) = delete;
  broadcast_listener_scope& operator=(const broadcast_listener_scope&) = delete;

 private:
  broadcast_listener previous_;
};

}  // namespace platform::environment
