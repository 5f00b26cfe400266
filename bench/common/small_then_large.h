#pragma once
// The main of a bench that shows how a cost grows: N from the command line (at least 10), one run
// over N/10 and one over N, whose per-item figures should stay the same.
#include <cstdio>
#include <cstdlib>

#include "platform/com/com_error.h"

namespace bench {

// `run(n)` prints its figures for n items and says whether its checks held. Exits with 0 when both
// runs held, 1 when a check or a COM call failed, 2 for a count under 10.
template <typename run_type>
int run_small_then_large(int argc, char** argv, const char* program, const char* items, int default_count,
                         run_type run) {
  const int count = argc > 1 ? std::atoi(argv[1]) : default_count;
  if (count < 10) {
    std::fprintf(stderr, "usage: %s [%s, at least 10]\n", program, items);
    return 2;
  }
  try {
    const bool small = run(count / 10);
    const bool large = run(count);
    return small && large ? 0 : 1;
  } catch (const platform::_com_error& e) {
    std::fprintf(stderr, "%s: 0x%08X\n", program, static_cast<unsigned>(e.Error()));
    return 1;
  }
}

}  // namespace bench
