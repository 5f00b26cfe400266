#pragma once
// Environment helpers. Variable names compare without regard to case.
#include <string>
#include <string_view>

namespace ucl::utils {

// The value of the process's variable into `value` and true; false, with `value` left as it was,
// when the variable is not set or is empty.
bool get_env_var(std::string_view name, std::string& value);

// Publishes a machine environment variable for programs started from now on: writes it as REG_SZ
// under HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Session Manager\Environment, sets it in
// this process too and broadcasts the change. Gives false, writing and broadcasting nothing, when
// the machine already holds the same text as REG_SZ. A registry failure raises ucl::win32_retcode.
bool set_system_env_var(std::string_view name, std::string_view value);

}  // namespace ucl::utils
