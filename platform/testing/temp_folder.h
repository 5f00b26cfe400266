#pragma once
// A fresh folder below the system's temporary folder, removed with everything in it when its owner
// ends: the one place where tests and benchmarks get a folder of their own. Its name holds an
// umlaut, "ß" and "Ø", as a shop's folders do, so every test runs where a path is no ASCII text.
#include <stdlib.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::test_support {

class temp_folder {
 public:
  temp_folder() {
    const char* const name =
        "qm-test-Gr\xC3\xB6\xC3\x9F"
        "e-\xC3\x98-XXXXXX";  // "qm-test-Größe-Ø-XXXXXX"
    std::string pattern = (std::filesystem::temp_directory_path() / name).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder below " + pattern);
    path_ = pattern;
  }
  ~temp_folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  temp_folder(const temp_folder&) = delete;
  temp_folder& operator=(const temp_folder&) = delete;

  const std::filesystem::path& path() const noexcept { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// The names of everything in the folder, for a test to say what a folder holds and nothing more.
inline std::set<std::string> names_in(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace platform::test_support
