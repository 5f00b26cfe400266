/*
 * Turns calls in rules into nodes: each factory lifts or keeps its operands and returns a node
 * whose eval evaluates them in the eval context, converts the results with convert, and applies
 * the operation. The real functions and the shape test accept literals through lift.
 * orientation_code, in and left take only nodes, so a literal there fails to compile.
 */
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

template <class x_type>
struct real_function : node_base {
  using value_type = double;
  // One of the details wrappers. All four real functions share this node type and differ only in
  // this pointer.
  real_function_pointer function;
  x_type operand;
  real_function(real_function_pointer f, x_type x) : function(f), operand(std::move(x)) {}
  // The operand's value is converted to a real before the call, so sin(int_(X)) with X = 0 calls
  // the wrapper with 0.0.
  double eval(const eval_context& context) const { return function(convert<double>(operand.eval(context))); }
};

namespace details {
double absolute(double value);
double sine(double radians);
double cosine(double radians);
double tangent(double radians);
}  // namespace details

template <rule_operand x_type>
auto fabs(x_type&& x) {
  return real_function<lifted<x_type>>(&details::absolute, lift(std::forward<x_type>(x)));
}
template <rule_operand x_type>
auto sin(x_type&& x) {
  return real_function<lifted<x_type>>(&details::sine, lift(std::forward<x_type>(x)));
}
template <rule_operand x_type>
auto cos(x_type&& x) {
  return real_function<lifted<x_type>>(&details::cosine, lift(std::forward<x_type>(x)));
}
template <rule_operand x_type>
auto tan(x_type&& x) {
  return real_function<lifted<x_type>>(&details::tangent, lift(std::forward<x_type>(x)));
}

template <class a_type, class b_type>
struct shape_check : node_base {
  using value_type = bool;
  a_type a;
  b_type b;
  shape_check(a_type x, b_type y) : a(std::move(x)), b(std::move(y)) {}
  bool eval(const eval_context& context) const {
    // B is evaluated before A, the same right-first order as binary nodes. A scratch variable
    // assigned inside B is therefore already set when A is read.
    const double second = convert<double>(b.eval(context));
    const double first = convert<double>(a.eval(context));
    // The qualified name reaches the test outside this namespace. An unqualified call would find
    // the rules factory of the same name.
    return qmesprit::insert_shape_check(first, second, details::debug_log(context));
  }
};

template <rule_operand a_type, rule_operand b_type>
auto insert_shape_check(a_type&& a, b_type&& b) {
  return shape_check<lifted<a_type>, lifted<b_type>>(lift(std::forward<a_type>(a)), lift(std::forward<b_type>(b)));
}

template <class x_type>
struct orientation : node_base {
  using value_type = int;
  x_type operand;
  explicit orientation(x_type x) : operand(std::move(x)) {}
  int eval(const eval_context& context) const {
    // Qualified for the same reason: rules::orientation_code is the node factory.
    return qmesprit::orientation_code(convert<variant>(operand.eval(context)));
  }
};

template <rule_node x_type>
auto orientation_code(x_type&& x) {
  return orientation<std::remove_cvref_t<x_type>>(std::forward<x_type>(x));
}

template <class x_type>
struct member_of : node_base {
  using value_type = bool;
  x_type operand;
  std::vector<int> set;
  member_of(x_type x, std::initializer_list<int> s) : operand(std::move(x)), set(s) {}
  bool eval(const eval_context& context) const {
    // The operand is converted to an integer and then searched linearly in the set; in(X, {}) is
    // false for every X.
    const int value = convert<int>(operand.eval(context));
    return std::find(set.begin(), set.end(), value) != set.end();
  }
};

template <rule_node x_type>
auto in(x_type&& x, std::initializer_list<int> set) {
  return member_of<std::remove_cvref_t<x_type>>(std::forward<x_type>(x), set);
}

template <class x_type>
struct substring : node_base {
  using value_type = value_of<x_type>;
  static_assert(std::is_same_v<value_type, text_t> || std::is_same_v<value_type, variant>,
                "left() takes a text or a variant");
  x_type operand;
  std::size_t start;
  std::size_t count;
  substring(x_type x, std::size_t s, std::size_t n) : operand(std::move(x)), start(s), count(n) {}
  value_type eval(const eval_context& context) const {
    const text_t whole = convert<text_t>(operand.eval(context));
    if constexpr (std::is_same_v<value_type, text_t>) {
      // The guard keeps substr from being called with a start past the end, which would throw. An
      // empty input gives an empty text, or a default variant rather than a variant holding "".
      // left(X, 2) on "1V3" gives "1V", and left(X, 5) on "1V3" gives "1V3" because substr clips
      // the count.
      return start < whole.size() ? whole.substr(start, count) : text_t();
    } else {
      return start < whole.size() ? variant(whole.substr(start, count)) : variant();
    }
  }
};

template <rule_node x_type>
auto left(x_type&& x, int count) {
  // A negative count becomes 0, so left(X, -1) gives an empty result instead of turning -1 into a
  // huge size_t that would take the whole text.
  return substring<std::remove_cvref_t<x_type>>(std::forward<x_type>(x), 0,
                                                count < 0 ? 0 : static_cast<std::size_t>(count));
}

}  // namespace qmesprit::rules
