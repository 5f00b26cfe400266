/*
 * Reads the FileVersion string of a file through the version query and returns its text.
 */
#include "foundation/utils/file_version.h"

#include "foundation/errors/checked_retcode.h"
#include "platform/version/version.h"

namespace ucl::utils {

std::string get_file_version(const std::string& path) {
  platform::version::version_value version =
      platform::version::query_version_value(path, platform::version::file_version_query);
  // The text is moved out of the query result; the code is held only in `found`.
  win32_retcode found = version.error;
  return std::move(version.text);
}

}  // namespace ucl::utils
