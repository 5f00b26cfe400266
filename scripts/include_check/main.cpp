// qm-include-check <source root>: lists every #include that goes against the folders' directions,
// as "file:line: includes x: rule", and fails when there is one.
#include <iostream>

#include "scripts/include_check/include_rules.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qm-include-check <source root>\n";
    return 2;
  }
  const auto violations = qm::include_check::check_tree(argv[1]);
  for (const auto& v : violations)
    std::cout << v.file << ":" << v.line << ": includes \"" << v.include << "\": " << v.rule << "\n";
  std::cout << violations.size() << " include(s) against the folders' directions\n";
  return violations.empty() ? 0 : 1;
}
