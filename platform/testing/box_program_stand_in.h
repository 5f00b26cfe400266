#pragma once
// A stand-in for the box program qm-message-box, for tests of programs that show their boxes
// through it: a shell script that keeps the arguments it was given and answers with a fixed code.
#include <filesystem>
#include <fstream>

namespace platform::test_support {

// Writes the stand-in to `path`: it writes its arguments, one a line, into `record_file` and ends
// with `exit_code`.
inline void write_box_program_stand_in(const std::filesystem::path& path, const std::filesystem::path& record_file,
                                       int exit_code) {
  std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record_file.string()
                      << "'\nexit " << exit_code << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

}  // namespace platform::test_support
