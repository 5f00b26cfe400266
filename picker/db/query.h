#pragma once
// A statement with its bound values: every value that comes from outside the program (typed text,
// numbers, names) travels as a parameter for a "?" placeholder and never becomes SQL text.
#include <string>
#include <vector>

#include "platform/com/variant.h"

namespace qmdb {

struct query {
  std::wstring sql{};
  std::vector<platform::_variant_t> parameters{};
};

// The statement as the logs show it: the SQL, then the bound values in brackets.
std::string describe(const query& statement);

}  // namespace qmdb
