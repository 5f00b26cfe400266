// Processes by number on Unix: the process id, and signal 0 to ask whether one exists.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process/process.h"

namespace platform::process {

int current_process_id() { return static_cast<int>(::getpid()); }

bool process_exists(int id) {
  // 0 and negative numbers name process groups, never one process.
  if (id <= 0) return false;
  // A process of another user exists too: the system only refuses to signal it.
  return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

}  // namespace platform::process
