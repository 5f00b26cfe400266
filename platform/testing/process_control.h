#pragma once
// Processes ended as a crash or "kill -9" ends them, for tests of what outlives a killed program.
#include <signal.h>
#include <sys/types.h>

namespace platform::test_support {

// Ends the process at once: nothing of its own clean-up runs. False when there is no such process.
inline bool kill_process(int id) { return ::kill(static_cast<pid_t>(id), SIGKILL) == 0; }

}  // namespace platform::test_support
