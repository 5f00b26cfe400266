#pragma once
// Messages in rules: localised texts, formatted texts, the rejection of a tool and tool warnings.
//
//   localized("err_orientation")          the key's resource text (English when the file lacks it),
//                                         looked up once, when the rules are built
//   format(localized("key"), A, B, ...)   the text with %1%, %2% ... filled by A, B ...
//   format("%.4f", X)                     the same with a pattern of the rule's own
//   reject(T)                             rejects the tool with the message T; typed integer, so a
//                                         choice that ends in a rejection keeps its then-branch's
//                                         integer type
//   warn(T)                               a tool warning with the message T; yields empty
//
// Arguments are written into the pattern as Boost.Format writes them, with "." as the decimal
// point and three-digit exponents: integers in decimal, reals and real variants under the
// directive's notation and precision, other variants as their automation text, NULL as nothing.
// A resource text whose placeholders do not fit the arguments gives way to the English text.
#include <boost/format.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "export/rules/notation/nodes.h"

namespace qmesprit::rules {

struct localized_text : node_base {
  using value_type = text_t;
  std::string key;
  text_t value;
  const text_t& eval(const eval_context&) const { return value; }
};

// A key that the catalogue of rule messages lacks raises std::invalid_argument.
localized_text localized(const char* key);

namespace details {

struct real_argument {
  double value;
};
struct variant_argument {
  const variant& value;
};
std::wostream& operator<<(std::wostream& out, const real_argument& argument);
std::wostream& operator<<(std::wostream& out, const variant_argument& argument);

template <class t_type>
decltype(auto) format_argument(const t_type& value) {
  if constexpr (std::is_same_v<t_type, int> || std::is_same_v<t_type, text_t>) return (value);
  else if constexpr (std::is_same_v<t_type, double> || std::is_same_v<t_type, float>) return real_argument{value};
  else if constexpr (std::is_same_v<t_type, variant>) return variant_argument{value};
  else static_assert(no_conversion<t_type>, "a truth value is no message argument");
}

// The parsed pattern; a pattern that does not parse or does not refer to exactly `arguments`
// arguments raises std::invalid_argument (a fault in a rule table).
std::shared_ptr<const boost::wformat> parse_pattern(const text_t& pattern, int arguments);
text_t localized_pattern(const localized_text& pattern, int arguments);

[[noreturn]] void reject_tool(const text_t& message);

}  // namespace details

template <class... a_type>
struct formatted : node_base {
  using value_type = text_t;
  std::shared_ptr<const boost::wformat> pattern;
  std::tuple<a_type...> arguments;
  formatted(std::shared_ptr<const boost::wformat> p, a_type... a) : pattern(std::move(p)), arguments(std::move(a)...) {}
  text_t eval(const eval_context& context) const {
    boost::wformat message(*pattern);
    std::apply([&](const auto&... argument) { (feed(message, argument.eval(context)), ...); }, arguments);
    return message.str();
  }

 private:
  template <class t_type>
  static void feed(boost::wformat& message, const t_type& value) {
    message % details::format_argument(value);
  }
};

template <rule_operand... a_type>
auto format(const localized_text& pattern, a_type&&... arguments) {
  const text_t text = details::localized_pattern(pattern, sizeof...(a_type));
  return formatted<lifted<a_type>...>(details::parse_pattern(text, sizeof...(a_type)),
                                      lift(std::forward<a_type>(arguments))...);
}

template <rule_operand... a_type>
auto format(const char* pattern, a_type&&... arguments) {
  return formatted<lifted<a_type>...>(details::parse_pattern(details::widen_literal(pattern), sizeof...(a_type)),
                                      lift(std::forward<a_type>(arguments))...);
}

template <class t_type>
struct rejection : node_base {
  using value_type = int;
  t_type message;
  explicit rejection(t_type m) : message(std::move(m)) {}
  int eval(const eval_context& context) const { details::reject_tool(message.eval(context)); }
};

template <class t_type>
struct tool_warning : node_base {
  using value_type = variant;
  t_type message;
  explicit tool_warning(t_type m) : message(std::move(m)) {}
  variant eval(const eval_context& context) const {
    details::report_tool_warning(context, message.eval(context));
    return {};
  }
};

template <rule_node t_type>
auto reject(t_type&& message) {
  static_assert(std::is_same_v<value_of<t_type>, text_t>, "a rejection's message is a text");
  return rejection<std::remove_cvref_t<t_type>>(std::forward<t_type>(message));
}

template <rule_node t_type>
auto warn(t_type&& message) {
  static_assert(std::is_same_v<value_of<t_type>, text_t>, "a warning's message is a text");
  return tool_warning<std::remove_cvref_t<t_type>>(std::forward<t_type>(message));
}

}  // namespace qmesprit::rules
