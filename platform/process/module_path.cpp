// Where the running code lives: the program file and the loaded file that holds an address.
#include <dlfcn.h>
#include <link.h>

#include "platform/process/process.h"

namespace platform::process {

namespace fs = std::filesystem;

fs::path program_path() { return fs::read_symlink("/proc/self/exe"); }

fs::path program_folder() { return program_path().parent_path(); }

std::optional<fs::path> module_path(const void* address) {
  Dl_info info{};
  link_map* loaded = nullptr;
  if (::dladdr1(address, &info, reinterpret_cast<void**>(&loaded), RTLD_DL_LINKMAP) == 0 || loaded == nullptr)
    return std::nullopt;
  // The program itself is listed without a name; its file is known from the system instead.
  if (loaded->l_name == nullptr || loaded->l_name[0] == '\0') return program_path();
  std::error_code ignored;
  auto file = fs::weakly_canonical(loaded->l_name, ignored);
  if (file.empty()) return fs::absolute(loaded->l_name);
  return file;
}

}  // namespace platform::process
