// qm-naming-check <source root> <given names>: lists every declared name of the tree's C++ files
// that goes against the naming rule, as "file:line: name: why", and fails when there is one.
#include <exception>
#include <fstream>
#include <iostream>

#include "scripts/naming/naming_rules.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: qm-naming-check <source root> <given names>\n";
    return 2;
  }
  std::ifstream list(argv[2]);
  if (!list) {
    std::cerr << "qm-naming-check: cannot read " << argv[2] << "\n";
    return 2;
  }
  try {
    const auto given = scripts::naming::given_names::parse(list);
    const auto findings = scripts::naming::check_tree(argv[1], given);
    for (const auto& f : findings) std::cout << f.file << ":" << f.line << ": " << f.name << ": " << f.why << "\n";
    std::cout << findings.size() << " name(s) against the naming rule\n";
    return findings.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "qm-naming-check: " << error.what() << "\n";
    return 2;
  }
}
