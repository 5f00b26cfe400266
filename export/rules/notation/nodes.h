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

template <class T>
concept rule_node = requires { typename std::remove_cvref_t<T>::value_type; } && std::remove_cvref_t<T>::is_rule_node;

template <class T>
using value_of = typename std::remove_cvref_t<T>::value_type;

template <class T>
concept rule_literal = std::same_as<std::decay_t<T>, int> || std::same_as<std::decay_t<T>, double> ||
                       std::same_as<std::decay_t<T>, const char*> || std::same_as<std::decay_t<T>, const wchar_t*>;

template <class T>
concept rule_operand = rule_node<T> || rule_literal<T>;

template <class T>
struct constant : node_base {
  using value_type = T;
  static constexpr bool is_plain_constant = true;
  T value;
  explicit constant(T v) : value(std::move(v)) {}
  const T& eval(const eval_context&) const { return value; }
};

namespace details {
// A narrow text of a rule, converted with the ANSI code page when the rule is built.
text_t widen_literal(const char* text);
}  // namespace details

// Operands as nodes: literals become plain constants.
template <rule_node N>
std::remove_cvref_t<N> lift(N&& node) {
  return std::forward<N>(node);
}
inline constant<int> lift(int value) { return constant<int>(value); }
inline constant<double> lift(double value) { return constant<double>(value); }
inline constant<text_t> lift(const wchar_t* value) { return constant<text_t>(text_t(value)); }
inline constant<text_t> lift(const char* value) { return constant<text_t>(details::widen_literal(value)); }

template <class T>
using lifted = decltype(lift(std::declval<T>()));

namespace details {

template <class L, class R>
struct operation_type {
  static_assert(!(L::is_plain_constant && R::is_plain_constant), "an operation needs at least one node");
  using left_type = typename L::value_type;
  using right_type = typename R::value_type;
  static_assert(L::is_plain_constant || R::is_plain_constant || std::is_same_v<left_type, variant> ||
                    std::is_same_v<right_type, variant> || std::is_same_v<left_type, right_type>,
                "operands of different types: convert one of them explicitly");
  using type = std::conditional_t<L::is_plain_constant, left_type,
               std::conditional_t<R::is_plain_constant, right_type,
               std::conditional_t<std::is_same_v<left_type, variant>, right_type, left_type>>>;
};

template <class N>
inline constexpr bool is_text_constant = N::is_plain_constant && std::is_same_v<typename N::value_type, text_t>;

// = and != with a text constant compare variants.
template <class L, class R>
using equality_type = std::conditional_t<is_text_constant<L> || is_text_constant<R>, variant,
                                         typename operation_type<L, R>::type>;

inline int wrap(std::uint32_t bits) { return static_cast<int>(bits); }

}  // namespace details

// The operations, each applied in the operation's type T. Integer arithmetic wraps in 32 bits.
namespace op {

struct plus {
  static constexpr bool comparison = false;
  template <class T>
  static T apply(const T& l, const T& r) {
    if constexpr (std::is_same_v<T, int>)
      return details::wrap(static_cast<std::uint32_t>(l) + static_cast<std::uint32_t>(r));
    else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float> || std::is_same_v<T, text_t>) return l + r;
    else static_assert(no_conversion<T>, "no addition in this type");
  }
};

struct minus {
  static constexpr bool comparison = false;
  template <class T>
  static T apply(const T& l, const T& r) {
    if constexpr (std::is_same_v<T, int>)
      return details::wrap(static_cast<std::uint32_t>(l) - static_cast<std::uint32_t>(r));
    else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) return l - r;
    else static_assert(no_conversion<T>, "no subtraction in this type");
  }
};

struct multiplies {
  static constexpr bool comparison = false;
  template <class T>
  static T apply(const T& l, const T& r) {
    if constexpr (std::is_same_v<T, int>)
      return details::wrap(static_cast<std::uint32_t>(l) * static_cast<std::uint32_t>(r));
    else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) return l * r;
    else static_assert(no_conversion<T>, "no multiplication in this type");
  }
};

// A real division by zero gives an infinity or NaN; an integer one raises DISP_E_DIVBYZERO.
struct divides {
  static constexpr bool comparison = false;
  template <class T>
  static T apply(const T& l, const T& r) {
    if constexpr (std::is_same_v<T, int>) {
      if (r == 0) throw platform::_com_error(platform::DISP_E_DIVBYZERO);
      if (r == -1) return details::wrap(0u - static_cast<std::uint32_t>(l));
      return l / r;
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
      return l / r;
    } else {
      static_assert(no_conversion<T>, "no division in this type");
    }
  }
};

struct equal_to {
  static constexpr bool comparison = true;
  template <class T>
  static bool apply(const T& l, const T& r) { return l == r; }
};

struct not_equal_to {
  static constexpr bool comparison = true;
  template <class T>
  static bool apply(const T& l, const T& r) { return !(l == r); }
};

template <class T>
inline constexpr bool is_ordered = std::is_same_v<T, int> || std::is_same_v<T, double> ||
                                   std::is_same_v<T, float> || std::is_same_v<T, text_t>;

struct less {
  static constexpr bool comparison = true;
  template <class T>
  static bool apply(const T& l, const T& r) {
    static_assert(is_ordered<T>, "no order in this type");
    return l < r;
  }
};

struct greater {
  static constexpr bool comparison = true;
  template <class T>
  static bool apply(const T& l, const T& r) {
    static_assert(is_ordered<T>, "no order in this type");
    return l > r;
  }
};

struct less_equal {
  static constexpr bool comparison = true;
  template <class T>
  static bool apply(const T& l, const T& r) {
    static_assert(is_ordered<T>, "no order in this type");
    return l <= r;
  }
};

struct greater_equal {
  static constexpr bool comparison = true;
  template <class T>
  static bool apply(const T& l, const T& r) {
    static_assert(is_ordered<T>, "no order in this type");
    return l >= r;
  }
};

}  // namespace op

template <class Op, class T, class L, class R>
struct binary : node_base {
  using operation_type = T;
  using value_type = std::conditional_t<Op::comparison, bool, T>;
  L left;
  R right;
  binary(L l, R r) : left(std::move(l)), right(std::move(r)) {}
  value_type eval(const eval_context& context) const {
    const T r = convert<T>(right.eval(context));
    const T l = convert<T>(left.eval(context));
    return Op::apply(l, r);
  }
};

// `&&` (Decisive false) and `||` (Decisive true): the left operand alone decides when it is Decisive.
template <bool Decisive, class L, class R>
struct short_circuit : node_base {
  using value_type = bool;
  L left;
  R right;
  short_circuit(L l, R r) : left(std::move(l)), right(std::move(r)) {}
  bool eval(const eval_context& context) const {
    if (convert<bool>(left.eval(context)) == Decisive) return Decisive;
    return convert<bool>(right.eval(context));
  }
};

template <class L, class R>
using logical_and = short_circuit<false, L, R>;
template <class L, class R>
using logical_or = short_circuit<true, L, R>;

template <class X>
struct logical_not : node_base {
  using value_type = bool;
  X operand;
  explicit logical_not(X x) : operand(std::move(x)) {}
  bool eval(const eval_context& context) const { return !convert<bool>(operand.eval(context)); }
};

template <class X>
struct negation : node_base {
  using value_type = double;
  X operand;
  explicit negation(X x) : operand(std::move(x)) {}
  double eval(const eval_context& context) const { return -convert<double>(operand.eval(context)); }
};

// The type of a choice is that of its else-branch, unless that is a variant; then that of its
// then-branch. The chosen branch's value is converted to it.
template <class C, class A, class B>
struct choice : node_base {
  using value_type = std::conditional_t<std::is_same_v<value_of<B>, variant>, value_of<A>, value_of<B>>;
  C condition;
  A then_branch;
  B else_branch;
  choice(C c, A a, B b) : condition(std::move(c)), then_branch(std::move(a)), else_branch(std::move(b)) {}
  value_type eval(const eval_context& context) const {
    if (convert<bool>(condition.eval(context))) return convert<value_type>(then_branch.eval(context));
    return convert<value_type>(else_branch.eval(context));
  }
};

// --- Builders ---------------------------------------------------------------------------------

namespace details {

template <class Op, class L, class R>
auto make_binary(L&& l, R&& r) {
  auto left = lift(std::forward<L>(l));
  auto right = lift(std::forward<R>(r));
  using T = typename operation_type<decltype(left), decltype(right)>::type;
  return binary<Op, T, decltype(left), decltype(right)>(std::move(left), std::move(right));
}

template <class Op, class L, class R>
auto make_equality(L&& l, R&& r) {
  auto left = lift(std::forward<L>(l));
  auto right = lift(std::forward<R>(r));
  using T = equality_type<decltype(left), decltype(right)>;
  return binary<Op, T, decltype(left), decltype(right)>(std::move(left), std::move(right));
}

}  // namespace details

template <class L, class R>
concept rule_operands = (rule_node<L> || rule_node<R>) && rule_operand<L> && rule_operand<R>;

template <class L, class R> requires rule_operands<L, R>
auto operator+(L&& l, R&& r) { return details::make_binary<op::plus>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator-(L&& l, R&& r) { return details::make_binary<op::minus>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator*(L&& l, R&& r) { return details::make_binary<op::multiplies>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator/(L&& l, R&& r) { return details::make_binary<op::divides>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator<(L&& l, R&& r) { return details::make_binary<op::less>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator>(L&& l, R&& r) { return details::make_binary<op::greater>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator<=(L&& l, R&& r) { return details::make_binary<op::less_equal>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator>=(L&& l, R&& r) { return details::make_binary<op::greater_equal>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator==(L&& l, R&& r) { return details::make_equality<op::equal_to>(std::forward<L>(l), std::forward<R>(r)); }
template <class L, class R> requires rule_operands<L, R>
auto operator!=(L&& l, R&& r) { return details::make_equality<op::not_equal_to>(std::forward<L>(l), std::forward<R>(r)); }

template <rule_node L, rule_node R>
auto operator&&(L&& l, R&& r) {
  return logical_and<std::remove_cvref_t<L>, std::remove_cvref_t<R>>(std::forward<L>(l), std::forward<R>(r));
}
template <rule_node L, rule_node R>
auto operator||(L&& l, R&& r) {
  return logical_or<std::remove_cvref_t<L>, std::remove_cvref_t<R>>(std::forward<L>(l), std::forward<R>(r));
}
template <rule_node X>
auto operator!(X&& x) {
  return logical_not<std::remove_cvref_t<X>>(std::forward<X>(x));
}
template <rule_node X>
auto operator-(X&& x) {
  return negation<std::remove_cvref_t<X>>(std::forward<X>(x));
}

// if C then A else B
template <rule_node C, rule_operand A, rule_operand B>
auto if_(C&& c, A&& a, B&& b) {
  return choice<std::remove_cvref_t<C>, lifted<A>, lifted<B>>(std::forward<C>(c), lift(std::forward<A>(a)),
                                                               lift(std::forward<B>(b)));
}

}  // namespace qmesprit::rules
