// What waited-for programs cost, from the system's account of a process's ended children.
#include <sys/resource.h>

#include "platform/process/process.h"

namespace platform::process {

long waited_page_faults() {
  rusage usage{};
  if (::getrusage(RUSAGE_CHILDREN, &usage) != 0) return 0;
  return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace platform::process
