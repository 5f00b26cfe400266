/*
 * Picks the folder QM_WINDOWS_DIR names, else .quillmark/windows under home_folder(), and puts
 * WIN.INI there.
 */
#include <cstdlib>

#include "platform/ini/profile.h"
#include "platform/system/user_name.h"

namespace platform::ini {

std::filesystem::path windows_directory() {
  // An empty value counts as unset.
  if (const char* dir = std::getenv("QM_WINDOWS_DIR"); dir && *dir) return dir;
  return home_folder() / ".quillmark" / "windows";
}

std::filesystem::path win_ini_file() { return windows_directory() / "WIN.INI"; }

}  // namespace platform::ini
