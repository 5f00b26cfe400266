#pragma once
// What a program started on Unix is given, made ready for execve before the caller forks or spawns:
// the program file argv[0] names, its argument vector, its environment and the caller's files it
// shares. The system runner starts every program from it; a test that must set something between
// fork and exec (a file-size limit) starts its program from it too, so both give a program the same.
#include <string>
#include <variant>
#include <vector>

#include "platform/process/process.h"

namespace platform::process {

// The variable that names the files shared with a program ("5" or "5,7"): given only to a program
// started with shared files, naming only those.
inline constexpr char shared_files_variable[] = "QM_SHARED_FILES";
// The variable's value for the descriptors: "5,7" for 5 and 7.
std::string shared_files_list(const std::vector<int>& shared);

struct prepared_start {
  std::string program;
  std::string working_directory;
  std::vector<std::string> argv;
  // The caller's environment with the start's variables put in (a name already set, in any letter
  // case, replaced), and the variable that names the shared files to the child: set to exactly
  // those, or removed where none are shared.
  std::vector<std::string> environment;
  std::vector<char*> argv_pointers;
  std::vector<char*> environment_pointers;
  int highest_descriptor = 0;
  std::vector<int> shared_files;  // ascending, each above the standard descriptors

  // Called once the texts are in their final place: the pointers lead into them.
  void point_at_texts();
};

// Everything the child needs, or the failed start: no argument vector, a program that is not
// there, a variable name that cannot be, a shared file that is not open.
std::variant<prepared_start, start_result> prepare_start(const argument_vector& argv, const start_options& options);

}  // namespace platform::process
