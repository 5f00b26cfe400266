#pragma once
// A temporary INI file written byte for byte, so the tests see exactly what the functions read and
// write (CR LF, Windows-1252).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/testing/temp_folder.h"

namespace platform::ini::testing {

class ini_test_file {
 protected:
  std::filesystem::path file() const { return folder_.path() / "QMEsprit.cfg"; }
  void write_bytes(const std::string& bytes) const { std::ofstream(file(), std::ios::binary) << bytes; }
  std::string read_bytes() const {
    std::ifstream in(file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  test_support::temp_folder folder_;
};

}  // namespace platform::ini::testing
