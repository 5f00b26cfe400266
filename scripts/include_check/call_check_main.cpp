// qm-call-check <source root> <compile_commands.json>: lists every call of the built tree that goes
// against the folders' directions, as "file: calls symbol, defined in x: rule", and fails when
// there is one. Run after the build, on its compile database.
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "scripts/include_check/call_rules.h"

namespace {

std::string readable(const std::string& symbol) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                         &std::free);
  return status == 0 && name ? name.get() : symbol;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qm-call-check <source root> <compile_commands.json>\n";
    return 2;
  }
  try {
    const auto files = scripts::include_check::read_compiled_tree(argv[2], argv[1]);
    const auto violations = scripts::include_check::upward_calls(files);
    for (const auto& v : violations)
      std::cout << v.file << ": calls " << readable(v.symbol) << ", defined in " << v.defined_in << ": " << v.rule
                << "\n";
    std::cout << violations.size() << " call(s) against the folders' directions in " << files.size()
              << " object files\n";
    return violations.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "qm-call-check: " << error.what() << "\n";
    return 2;
  }
}
