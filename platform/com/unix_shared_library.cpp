// Shared libraries on Linux: dlopen and dlsym. A server library's symbols stay its own (RTLD_LOCAL),
// so two servers linking the same helper code never mix their copies.
#include <dlfcn.h>

#include <string>

#include "platform/com/shared_library.h"

namespace platform::com {

shared_library shared_library::load(const std::filesystem::path& file, std::string& error) {
  shared_library library;
  ::dlerror();
  library.handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library.handle_) {
    const char* why = ::dlerror();
    error = why ? why : "the library cannot be loaded";
  }
  return library;
}

void* shared_library::symbol(std::string_view name) const {
  if (!handle_) return nullptr;
  return ::dlsym(handle_, std::string(name).c_str());
}

}  // namespace platform::com
