// qm-include-check <source root>: lists every #include that goes against the folders' directions,
// as "file:line: includes x: rule", and every cycle among the rules' sub-folder layers, and fails
// when there is one.
#include <iostream>

#include "scripts/include_check/include_rules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qm-include-check <source root>\n";
    return 2;
  }
  const auto violations = scripts::include_check::check_tree(argv[1]);
  for (const auto& v : violations)
    std::cout << v.file << ":" << v.line << ": includes \"" << v.include << "\": " << v.rule << "\n";
  std::cout << violations.size() << " include(s) against the folders' directions\n";
  const auto cycles = scripts::include_check::cycles(scripts::include_check::folder_rules());
  for (const auto& cycle : cycles) std::cout << "the include rules let folders include each other: " << cycle << "\n";
  return violations.empty() && cycles.empty() ? 0 : 1;
}
