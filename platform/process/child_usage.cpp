// What waited-for programs cost, from the system's account of a process's ended children.
#include <sys/resource.h>

#include "platform/process/process.h"

namespace platform::process {

namespace {

rusage waited_usage() {
  rusage usage{};
  if (::getrusage(RUSAGE_CHILDREN, &usage) != 0) return {};
  return usage;
}

double seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

long waited_page_faults() {
  const rusage usage = waited_usage();
  return usage.ru_minflt + usage.ru_majflt;
}

double waited_processor_seconds() {
  const rusage usage = waited_usage();
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long waited_peak_memory_kb() { return waited_usage().ru_maxrss; }

}  // namespace platform::process
