/*
 * Reads a process environment variable, treating an empty value as unset, and publishes a
 * machine-wide variable, reporting whether anything was written.
 */
#include "foundation/utils/environment.h"

#include <optional>

#include "foundation/errors/checked_retcode.h"
#include "platform/environment/environment.h"

namespace ucl::utils {

bool get_env_var(std::string_view name, std::string& value) {
  std::optional<std::string> found = platform::environment::get_variable(name);
  // An empty value counts as not set, so `value` is left untouched in both cases.
  if (!found || found->empty()) return false;
  value = *std::move(found);
  return true;
}

bool set_system_env_var(std::string_view name, std::string_view value) {
  bool written = false;
  // The result is the written flag that publish_machine_variable sets; the returned code is held
  // only in `published`.
  win32_retcode published = platform::environment::publish_machine_variable(name, value, written);
  return written;
}

}  // namespace ucl::utils
