#pragma once
// The tool styles the host knows and the parameters each carries: one table of parameters (name,
// identifier, type, which styles carry it) and one of styles, read top to bottom.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/com/variant.h"

namespace host::model {

struct parameter_definition {
  std::wstring_view name;
  long id;
  platform::VARTYPE type;  // VT_I4, VT_R8 or VT_BSTR
  enum carried_by { every_style, milling, turning } carriers;
};

// A style with the parameters it carries, in table order. Numbers (VT_I4 and VT_R8) and texts
// are kept apart, so a tool stores each kind in one array: `slot` is the place in that array.
struct style_definition {
  struct parameter {
    const parameter_definition* definition;
    std::size_t slot;
  };
  long style = 0;
  std::vector<parameter> parameters;
  std::size_t numbers = 0;
  std::size_t texts = 0;

  // The parameter's place in `parameters`, by name without regard to case.
  std::optional<std::size_t> find(std::wstring_view name) const;

  std::unordered_map<std::wstring, std::size_t> by_folded_name;
};

// The style, or null when the host does not know it.
const style_definition* find_style(long style);

}  // namespace host::model
