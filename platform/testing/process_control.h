#pragma once
// Processes ended as a crash or "kill -9" ends them, for tests of what outlives a killed program,
// and the process that started this one, for a stand-in program to name its caller.
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform::test_support {

// Ends the process at once: nothing of its own clean-up runs. False when there is no such process.
inline bool kill_process(int id) { return ::kill(static_cast<pid_t>(id), SIGKILL) == 0; }

// The number of the process that started this one, or of the one that took it over once that ended.
inline int parent_process_id() { return static_cast<int>(::getppid()); }

}  // namespace platform::test_support
