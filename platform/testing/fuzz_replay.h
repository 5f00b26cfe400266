#pragma once
// A fuzz target in the ordinary build: its inputs replayed once each, as libFuzzer gives one
// input, so the suite runs every target on its seeds without clang. Each target's main (made by
// qm_fuzz_target from fuzz_replay_main.cpp.in) hands its entry points to replay_fuzz_inputs.
#include <cstddef>
#include <cstdint>

namespace platform::test_support {

using fuzz_one_input = int (*)(const std::uint8_t* data, std::size_t size);
using fuzz_initialize = int (*)(int* argc, char*** argv);

// Calls `initialize` (when the target has one), then `one_input` with each input the arguments
// name: a file as it is, a folder file by file in name order. The input's name is written before
// it runs, so a fault (a trap, an abort, an uncaught exception) names it. Returns the program's
// exit code: 0, or 1 when an input cannot be read or the arguments name none (a seed set that
// went missing must not pass unseen).
int replay_fuzz_inputs(int argc, char** argv, fuzz_one_input one_input, fuzz_initialize initialize);

}  // namespace platform::test_support
