#include "host/model/atomic_file.h"

#include <fstream>
#include <random>

#include "host/model/errors.h"

namespace host::model {

void replace_file_atomically(const std::filesystem::path& file, std::string_view content) {
  namespace fs = std::filesystem;
  const fs::path target = fs::absolute(file);
  const fs::path temporary =
      target.parent_path() / (target.filename().string() + "." + std::to_string(std::random_device{}()) + ".saving");
  auto cannot = [&](const std::wstring& why) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    fail(platform::E_FAIL, L"The file " + target.wstring() + L" cannot be saved: " + why);
  };
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) cannot(L"its folder cannot be written to.");
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) cannot(L"writing failed.");
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) cannot(L"the new file cannot take the old one's place.");
}

}  // namespace host::model
