#pragma once
// Processes ended as a crash or "kill -9" ends them, for tests of what outlives a killed program.
#include <signal.h>
#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace platform::test_support {

// Ends the process at once: nothing of its own clean-up runs. False when there is no such process.
inline bool kill_process(int id) { return ::kill(static_cast<pid_t>(id), SIGKILL) == 0; }

// The process that started the given one, as /proc tells it; 0 when it cannot be read.
inline int parent_process_id(int id) {
  std::ifstream in("/proc/" + std::to_string(id) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // "<id> (<name>) <state> <parent> ...": the name may hold blanks and parentheses of its own.
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos || name_end + 4 >= stat.size()) return 0;
  return std::atoi(stat.c_str() + name_end + 4);
}

}  // namespace platform::test_support
