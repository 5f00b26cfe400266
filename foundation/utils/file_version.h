#pragma once
// The version a program or shared library carries about itself.
#include <string>

namespace ucl::utils {

// The "FileVersion" entry of the file's version block, read from the US-English Unicode string
// table ("\StringFileInfo\040904b0\FileVersion") whatever other tables the file holds. Raises
// ucl::win32_retcode: 2 missing file, 5 not readable, 1813 no version block, 1814 no such entry.
std::string get_file_version(const std::string& path);

}  // namespace ucl::utils
