#pragma once
// The generic nodes of rule expressions: constants, arithmetic, comparisons, logic and choice,
// with the C++ operators that build them. Each rule is one static composition of these templates,
// so its types and conversions are fixed when it is written and evaluation is a direct walk.
//
// The type in which an operation works follows from its operands: a constant operand decides
// (`X > 0` compares integers, `X > 0.0` reals, `X == "R"` variants); otherwise the operand that is
// not a variant decides (`int_(X) < Y` compares integers); two variants can only be compared for
// equality (strictly: same variant type and same value). An operation evaluates its right operand
// first, then its left; `&&` and `||` evaluate the left first and skip the right when it cannot
// change the result; `if_` evaluates only the chosen branch.
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "export/rules/notation/rule_scope.h"
#include "export/rules/notation/values.h"
#include "platform/com/com_error.h"

namespace qmesprit::rules {

struct node_base {
  static constexpr bool is_rule_node = true;
  // A number or text written into an operation; its type is the operation's type.
  static constexpr bool is_plain_constant = false;
};

// clang-format off
template <class t_type>
concept rule_node = requires { typename std::remove_cvref_t<t_type>::value_type; } && std::remove_cvref_t<t_type>::is_rule_node;

template <class t_type>
using value_of = typename std::remove_cvref_t<t_type>::value_type;

template <class t_type>
concept rule_literal = std::same_as<std::decay_t<t_type>, int> || std::same_as<std::decay_t<t_type>, double> ||
                       std::same_as<std::decay_t<t_type>, const char*> || std::same_as<std::decay_t<t_type>, const wchar_t*>;

template <class t_type>
concept rule_operand = rule_node<t_type> || rule_literal<t_type>;
// clang-format on

template <class t_type>
struct constant : node_base {
  using value_type = t_type;
  static constexpr bool is_plain_constant = true;
  t_type value;
  explicit constant(t_type v) : value(std::move(v)) {}
  const t_type& eval(const eval_context&) const { return value; }
};

namespace details {
// A narrow text of a rule, converted with the ANSI code page when the rule is built.
text_t widen_literal(const char* text);
}  // namespace details

// Operands as nodes: literals become plain constants.
template <rule_node n_type>
std::remove_cvref_t<n_type> lift(n_type&& node) {
  return std::forward<n_type>(node);
}
inline constant<int> lift(int value) { return constant<int>(value); }
inline constant<double> lift(double value) { return constant<double>(value); }
inline constant<text_t> lift(const wchar_t* value) { return constant<text_t>(text_t(value)); }
inline constant<text_t> lift(const char* value) { return constant<text_t>(details::widen_literal(value)); }

template <class t_type>
using lifted = decltype(lift(std::declval<t_type>()));

namespace details {

template <class l_type, class r_type>
struct operation_type {
  static_assert(!(l_type::is_plain_constant && r_type::is_plain_constant), "an operation needs at least one node");
  using left_type = typename l_type::value_type;
  using right_type = typename r_type::value_type;
  static_assert(l_type::is_plain_constant || r_type::is_plain_constant || std::is_same_v<left_type, variant> ||
                    std::is_same_v<right_type, variant> || std::is_same_v<left_type, right_type>,
                "operands of different types: convert one of them explicitly");
  using type = std::conditional_t<
      l_type::is_plain_constant, left_type,
      std::conditional_t<r_type::is_plain_constant, right_type,
                         std::conditional_t<std::is_same_v<left_type, variant>, right_type, left_type>>>;
};

template <class n_type>
inline constexpr bool is_text_constant =
    n_type::is_plain_constant&& std::is_same_v<typename n_type::value_type, text_t>;

// = and != with a text constant compare variants.
template <class l_type, class r_type>
using equality_type = std::conditional_t<is_text_constant<l_type> || is_text_constant<r_type>, variant,
                                         typename operation_type<l_type, r_type>::type>;

inline int wrap(std::uint32_t bits) { return static_cast<int>(bits); }

}  // namespace details

// The operations, each applied in the operation's type T. Integer arithmetic wraps in 32 bits.
namespace op {

struct plus {
  static constexpr bool comparison = false;
  template <class t_type>
  static t_type apply(const t_type& l, const t_type& r) {
    if constexpr (std::is_same_v<t_type, int>)
      return details::wrap(static_cast<std::uint32_t>(l) + static_cast<std::uint32_t>(r));
    else if constexpr (std::is_same_v<t_type, double> || std::is_same_v<t_type, float> ||
                       std::is_same_v<t_type, text_t>)
      return l + r;
    else static_assert(no_conversion<t_type>, "no addition in this type");
  }
};

struct minus {
  static constexpr bool comparison = false;
  template <class t_type>
  static t_type apply(const t_type& l, const t_type& r) {
    if constexpr (std::is_same_v<t_type, int>)
      return details::wrap(static_cast<std::uint32_t>(l) - static_cast<std::uint32_t>(r));
    else if constexpr (std::is_same_v<t_type, double> || std::is_same_v<t_type, float>) return l - r;
    else static_assert(no_conversion<t_type>, "no subtraction in this type");
  }
};

struct multiplies {
  static constexpr bool comparison = false;
  template <class t_type>
  static t_type apply(const t_type& l, const t_type& r) {
    if constexpr (std::is_same_v<t_type, int>)
      return details::wrap(static_cast<std::uint32_t>(l) * static_cast<std::uint32_t>(r));
    else if constexpr (std::is_same_v<t_type, double> || std::is_same_v<t_type, float>) return l * r;
    else static_assert(no_conversion<t_type>, "no multiplication in this type");
  }
};

// A real division by zero gives an infinity or NaN; an integer one raises DISP_E_DIVBYZERO.
struct divides {
  static constexpr bool comparison = false;
  template <class t_type>
  static t_type apply(const t_type& l, const t_type& r) {
    if constexpr (std::is_same_v<t_type, int>) {
      if (r == 0) throw platform::_com_error(platform::DISP_E_DIVBYZERO);
      if (r == -1) return details::wrap(0u - static_cast<std::uint32_t>(l));
      return l / r;
    } else if constexpr (std::is_same_v<t_type, double> || std::is_same_v<t_type, float>) {
      return l / r;
    } else {
      static_assert(no_conversion<t_type>, "no division in this type");
    }
  }
};

struct equal_to {
  static constexpr bool comparison = true;
  template <class t_type>
  static bool apply(const t_type& l, const t_type& r) {
    return l == r;
  }
};

struct not_equal_to {
  static constexpr bool comparison = true;
  template <class t_type>
  static bool apply(const t_type& l, const t_type& r) {
    return !(l == r);
  }
};

template <class t_type>
inline constexpr bool is_ordered = std::is_same_v<t_type, int> || std::is_same_v<t_type, double> ||
                                   std::is_same_v<t_type, float> || std::is_same_v<t_type, text_t>;

struct less {
  static constexpr bool comparison = true;
  template <class t_type>
  static bool apply(const t_type& l, const t_type& r) {
    static_assert(is_ordered<t_type>, "no order in this type");
    return l < r;
  }
};

struct greater {
  static constexpr bool comparison = true;
  template <class t_type>
  static bool apply(const t_type& l, const t_type& r) {
    static_assert(is_ordered<t_type>, "no order in this type");
    return l > r;
  }
};

struct less_equal {
  static constexpr bool comparison = true;
  template <class t_type>
  static bool apply(const t_type& l, const t_type& r) {
    static_assert(is_ordered<t_type>, "no order in this type");
    return l <= r;
  }
};

struct greater_equal {
  static constexpr bool comparison = true;
  template <class t_type>
  static bool apply(const t_type& l, const t_type& r) {
    static_assert(is_ordered<t_type>, "no order in this type");
    return l >= r;
  }
};

}  // namespace op

template <class op_type, class t_type, class l_type, class r_type>
struct binary : node_base {
  using operation_type = t_type;
  using value_type = std::conditional_t<op_type::comparison, bool, t_type>;
  l_type left;
  r_type right;
  binary(l_type l, r_type r) : left(std::move(l)), right(std::move(r)) {}
  value_type eval(const eval_context& context) const {
    const t_type r = convert<t_type>(right.eval(context));
    const t_type l = convert<t_type>(left.eval(context));
    return op_type::apply(l, r);
  }
};

// `&&` (Decisive false) and `||` (Decisive true): the left operand alone decides when it is Decisive.
template <bool decisive, class l_type, class r_type>
struct short_circuit : node_base {
  using value_type = bool;
  l_type left;
  r_type right;
  short_circuit(l_type l, r_type r) : left(std::move(l)), right(std::move(r)) {}
  bool eval(const eval_context& context) const {
    if (convert<bool>(left.eval(context)) == decisive) return decisive;
    return convert<bool>(right.eval(context));
  }
};

template <class l_type, class r_type>
using logical_and = short_circuit<false, l_type, r_type>;
template <class l_type, class r_type>
using logical_or = short_circuit<true, l_type, r_type>;

template <class x_type>
struct logical_not : node_base {
  using value_type = bool;
  x_type operand;
  explicit logical_not(x_type x) : operand(std::move(x)) {}
  bool eval(const eval_context& context) const { return !convert<bool>(operand.eval(context)); }
};

template <class x_type>
struct negation : node_base {
  using value_type = double;
  x_type operand;
  explicit negation(x_type x) : operand(std::move(x)) {}
  double eval(const eval_context& context) const { return -convert<double>(operand.eval(context)); }
};

// The type of a choice is that of its else-branch, unless that is a variant; then that of its
// then-branch. The chosen branch's value is converted to it.
template <class c_type, class a_type, class b_type>
struct choice : node_base {
  using value_type = std::conditional_t<std::is_same_v<value_of<b_type>, variant>, value_of<a_type>, value_of<b_type>>;
  c_type condition;
  a_type then_branch;
  b_type else_branch;
  choice(c_type c, a_type a, b_type b)
      : condition(std::move(c)), then_branch(std::move(a)), else_branch(std::move(b)) {}
  value_type eval(const eval_context& context) const {
    if (convert<bool>(condition.eval(context))) return convert<value_type>(then_branch.eval(context));
    return convert<value_type>(else_branch.eval(context));
  }
};

// --- Builders ---------------------------------------------------------------------------------

namespace details {

template <class op_type, class l_type, class r_type>
auto make_binary(l_type&& l, r_type&& r) {
  auto left = lift(std::forward<l_type>(l));
  auto right = lift(std::forward<r_type>(r));
  using t_type = typename operation_type<decltype(left), decltype(right)>::type;
  return binary<op_type, t_type, decltype(left), decltype(right)>(std::move(left), std::move(right));
}

template <class op_type, class l_type, class r_type>
auto make_equality(l_type&& l, r_type&& r) {
  auto left = lift(std::forward<l_type>(l));
  auto right = lift(std::forward<r_type>(r));
  using t_type = equality_type<decltype(left), decltype(right)>;
  return binary<op_type, t_type, decltype(left), decltype(right)>(std::move(left), std::move(right));
}

}  // namespace details

// clang-format off
template <class l_type, class r_type>
concept rule_operands = (rule_node<l_type> || rule_node<r_type>) && rule_operand<l_type> && rule_operand<r_type>;

template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator+(l_type&& l, r_type&& r) { return details::make_binary<op::plus>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator-(l_type&& l, r_type&& r) { return details::make_binary<op::minus>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator*(l_type&& l, r_type&& r) { return details::make_binary<op::multiplies>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator/(l_type&& l, r_type&& r) { return details::make_binary<op::divides>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator<(l_type&& l, r_type&& r) { return details::make_binary<op::less>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator>(l_type&& l, r_type&& r) { return details::make_binary<op::greater>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator<=(l_type&& l, r_type&& r) { return details::make_binary<op::less_equal>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator>=(l_type&& l, r_type&& r) { return details::make_binary<op::greater_equal>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator==(l_type&& l, r_type&& r) { return details::make_equality<op::equal_to>(std::forward<l_type>(l), std::forward<r_type>(r)); }
template <class l_type, class r_type> requires rule_operands<l_type, r_type>
auto operator!=(l_type&& l, r_type&& r) { return details::make_equality<op::not_equal_to>(std::forward<l_type>(l), std::forward<r_type>(r)); }
// clang-format on

template <rule_node l_type, rule_node r_type>
auto operator&&(l_type&& l, r_type&& r) {
  return logical_and<std::remove_cvref_t<l_type>, std::remove_cvref_t<r_type>>(std::forward<l_type>(l),
                                                                               std::forward<r_type>(r));
}
template <rule_node l_type, rule_node r_type>
auto operator||(l_type&& l, r_type&& r) {
  return logical_or<std::remove_cvref_t<l_type>, std::remove_cvref_t<r_type>>(std::forward<l_type>(l),
                                                                              std::forward<r_type>(r));
}
template <rule_node x_type>
auto operator!(x_type&& x) {
  return logical_not<std::remove_cvref_t<x_type>>(std::forward<x_type>(x));
}
template <rule_node x_type>
auto operator-(x_type&& x) {
  return negation<std::remove_cvref_t<x_type>>(std::forward<x_type>(x));
}

// if C then A else B
template <rule_node c_type, rule_operand a_type, rule_operand b_type>
auto if_(c_type&& c, a_type&& a, b_type&& b) {
  return choice<std::remove_cvref_t<c_type>, lifted<a_type>, lifted<b_type>>(
      std::forward<c_type>(c), lift(std::forward<a_type>(a)), lift(std::forward<b_type>(b)));
}

}  // namespace qmesprit::rules
