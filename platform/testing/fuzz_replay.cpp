/*
 * Gathers every input the command line names, after the target's initializer has seen the
 * arguments, then feeds each input's bytes to the target in turn and stops with 1 at the first
 * file it cannot open.
 */
#include "platform/testing/fuzz_replay.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace platform::test_support {
namespace {

namespace fs = std::filesystem;

// The files an argument names: itself, or the regular files of the folder it names.
std::vector<fs::path> inputs_of(const fs::path& argument) {
  std::error_code failed;
  // A name whose kind cannot be read counts as a file here, so a missing seed reaches the open
  // below and ends the run with 1 instead of vanishing.
  if (!fs::is_directory(argument, failed)) return {argument};
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(argument))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting fixes the order the seeds run in, so a fault repeats
  // on the same input.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int replay_fuzz_inputs(int argc, char** argv, fuzz_one_input one_input, fuzz_initialize initialize) {
  // The arguments are read only after initialize, so what it leaves in argc and argv is what gets
  // replayed.
  if (initialize) initialize(&argc, &argv);
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::vector<fs::path> named = inputs_of(argv[i]);
    inputs.insert(inputs.end(), named.begin(), named.end());
  }
  if (inputs.empty()) {
    std::cerr << argv[0] << ": no input to replay\n";
    return 1;
  }
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    if (!in) {
      std::cerr << argv[0] << ": cannot read " << input.string() << "\n";
      return 1;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::cerr << "replaying " << input.string() << " (" << bytes.size() << " bytes)" << std::endl;
    // libFuzzer never gives a null pointer, not even for an empty input.
    static const char nothing = 0;
    one_input(reinterpret_cast<const std::uint8_t*>(bytes.empty() ? &nothing : bytes.data()), bytes.size());
  }
  std::cout << inputs.size() << " inputs replayed\n";
  return 0;
}

}  // namespace platform::test_support
