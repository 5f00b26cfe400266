#pragma once
// Loading a shared library and finding its entry points by name, as LoadLibrary and
// GetProcAddress do. A loaded library stays loaded for the rest of the process: objects it made
// may still be alive anywhere, so it is never unloaded.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::com {

class shared_library {
 public:
  // Loads the library (once per process; a second load gives the same library). On failure the
  // result is not loaded and `error` tells why, in the system's words.
  static shared_library load(const std::filesystem::path& file, std::string& error);

  bool loaded() const noexcept { return handle_ != nullptr; }
  // The address of the exported symbol, or null when the library has none of that name.
  void* symbol(std::string_view name) const;

 private:
  void* handle_ = nullptr;
};

}  // namespace platform::com
