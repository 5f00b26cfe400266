#pragma once
// The value types of rule expressions and the only conversions between them. Every node of a rule
// yields one of these types, fixed when the rule is written:
//
//   truth bool, integer int (32 bits), real double, single float, text text_t, variant variant
//
// A variant converts to the others by the automation conversion (a real held in a variant is
// rounded half to even on its way to an integer); a real computed inside a rule is truncated
// toward zero instead. Any other pairing does not compile.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/com/variant.h"

namespace qmesprit::rules {

using variant = platform::_variant_t;
// A null text and an empty text are the same value.
using text_t = std::wstring;

template <class t_type>
inline constexpr bool is_value_type_v =
    std::is_same_v<t_type, bool> || std::is_same_v<t_type, int> || std::is_same_v<t_type, double> ||
    std::is_same_v<t_type, float> || std::is_same_v<t_type, text_t> || std::is_same_v<t_type, variant>;

template <class>
inline constexpr bool no_conversion = false;

// Truncation toward zero; a value outside the 32-bit range, or no number at all, gives INT_MIN.
constexpr int truncate_to_int(double value) noexcept {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return INT32_MIN;
  return static_cast<int>(value);
}

template <class to_type, class from_type>
to_type convert(const from_type& value) {
  static_assert(is_value_type_v<to_type> && is_value_type_v<from_type>, "not a value type of the rules");
  if constexpr (std::is_same_v<to_type, from_type>) {
    return value;
  } else if constexpr (std::is_same_v<from_type, variant>) {
    if constexpr (std::is_same_v<to_type, bool>) return value.to_bool();
    else if constexpr (std::is_same_v<to_type, int>) return value.to_int();
    else if constexpr (std::is_same_v<to_type, double>) return value.to_double();
    else if constexpr (std::is_same_v<to_type, float>) return value.to_float();
    else return value.to_text();
  } else if constexpr (std::is_same_v<to_type, variant>) {
    if constexpr (std::is_same_v<from_type, int>) return variant::of_i4(value, platform::VT_INT);
    else return variant(value);
  } else if constexpr (std::is_same_v<to_type, int> && std::is_floating_point_v<from_type>) {
    return truncate_to_int(value);
  } else if constexpr (std::is_floating_point_v<to_type> &&
                       (std::is_same_v<from_type, int> || std::is_same_v<from_type, float>)) {
    return static_cast<to_type>(value);
  } else {
    static_assert(no_conversion<to_type>, "the rules know no such conversion");
  }
}

}  // namespace qmesprit::rules
