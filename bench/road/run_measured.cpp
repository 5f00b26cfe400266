// run_measured <report file> <program> [arguments...]
// Runs the program and waits for it, then writes one line into the report file: the wall-clock
// seconds, the processor seconds (user and system) of the program and of every program it waited
// for, the peak resident memory in kB of the largest of them, and the program's exit code. The
// program's output passes through. For the road benchmark, which times whole programs.
#include <chrono>
#include <fstream>
#include <iostream>

#include "platform/process/process.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: run_measured <report file> <program> [arguments...]\n";
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const platform::process::start_result run = platform::process::run_and_wait({argv + 2, argv + argc});
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
  if (!run.started) {
    std::cerr << "run_measured: " << argv[2] << ": " << run.error_text << "\n";
    return 1;
  }
  std::ofstream(argv[1]) << wall.count() << ' ' << platform::process::waited_processor_seconds() << ' '
                         << platform::process::waited_peak_memory_kb() << ' ' << run.exit_code.value_or(-1) << '\n';
  return 0;
}
