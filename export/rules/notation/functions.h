#pragma once
// Functions and set tests in rules.
//
//   fabs(X) sin(X) cos(X) tan(X)   X as a real; the C library's function (angles in radians)
//   insert_shape_check(A, B)       the insert plausibility test (B is evaluated first)
//   orientation_code(X)            the code of an orientation text (X as a variant)
//   in(X, {2, 3})                  X as an integer is one of the set
//   left(X, n)                     the first n characters of a text (text), or of a variant's
//                                  text (a VT_BSTR variant, or empty when there are none)
#include <algorithm>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "export/rules/notation/nodes.h"
#include "export/rules/rule_functions.h"

namespace qmesprit::rules {

using real_function_pointer = double (*)(double);

template <class X>
struct real_function : node_base {
  using value_type = double;
  real_function_pointer function;
  X operand;
  real_function(real_function_pointer f, X x) : function(f), operand(std::move(x)) {}
  double eval(const eval_context& context) const { return function(convert<double>(operand.eval(context))); }
};

namespace details {
double absolute(double value);
double sine(double radians);
double cosine(double radians);
double tangent(double radians);
}  // namespace details

template <rule_operand X>
auto fabs(X&& x) {
  return real_function<lifted<X>>(&details::absolute, lift(std::forward<X>(x)));
}
template <rule_operand X> auto sin(X&& x) { return real_function<lifted<X>>(&details::sine, lift(std::forward<X>(x))); }
template <rule_operand X>
auto cos(X&& x) {
  return real_function<lifted<X>>(&details::cosine, lift(std::forward<X>(x)));
}
template <rule_operand X>
auto tan(X&& x) {
  return real_function<lifted<X>>(&details::tangent, lift(std::forward<X>(x)));
}

template <class A, class B>
struct shape_check : node_base {
  using value_type = bool;
  A a;
  B b;
  shape_check(A x, B y) : a(std::move(x)), b(std::move(y)) {}
  bool eval(const eval_context& context) const {
    const double second = convert<double>(b.eval(context));
    const double first = convert<double>(a.eval(context));
    return qmesprit::insert_shape_check(first, second, details::debug_log(context));
  }
};

template <rule_operand A, rule_operand B>
auto insert_shape_check(A&& a, B&& b) {
  return shape_check<lifted<A>, lifted<B>>(lift(std::forward<A>(a)), lift(std::forward<B>(b)));
}

template <class X>
struct orientation : node_base {
  using value_type = int;
  X operand;
  explicit orientation(X x) : operand(std::move(x)) {}
  int eval(const eval_context& context) const {
    return qmesprit::orientation_code(convert<variant>(operand.eval(context)));
  }
};

template <rule_node X>
auto orientation_code(X&& x) {
  return orientation<std::remove_cvref_t<X>>(std::forward<X>(x));
}

template <class X>
struct member_of : node_base {
  using value_type = bool;
  X operand;
  std::vector<int> set;
  member_of(X x, std::initializer_list<int> s) : operand(std::move(x)), set(s) {}
  bool eval(const eval_context& context) const {
    const int value = convert<int>(operand.eval(context));
    return std::find(set.begin(), set.end(), value) != set.end();
  }
};

template <rule_node X>
auto in(X&& x, std::initializer_list<int> set) {
  return member_of<std::remove_cvref_t<X>>(std::forward<X>(x), set);
}

template <class X>
struct substring : node_base {
  using value_type = value_of<X>;
  static_assert(std::is_same_v<value_type, text_t> || std::is_same_v<value_type, variant>,
                "left() takes a text or a variant");
  X operand;
  std::size_t start;
  std::size_t count;
  substring(X x, std::size_t s, std::size_t n) : operand(std::move(x)), start(s), count(n) {}
  value_type eval(const eval_context& context) const {
    const text_t whole = convert<text_t>(operand.eval(context));
    if constexpr (std::is_same_v<value_type, text_t>) {
      return start < whole.size() ? whole.substr(start, count) : text_t();
    } else {
      return start < whole.size() ? variant(whole.substr(start, count)) : variant();
    }
  }
};

template <rule_node X>
auto left(X&& x, int count) {
  return substring<std::remove_cvref_t<X>>(std::forward<X>(x), 0, count < 0 ? 0 : static_cast<std::size_t>(count));
}

}  // namespace qmesprit::rules
