/*
 * Turns ADO Find criteria text into a column, a comparison and a typed literal, and tests a row's
 * value against them. parse_find_criteria takes the earliest operator in the text and splits the
 * column from the value around it. It reads the value as quoted text, a #date# or a number.
 * matches compares case-folded text when the literal is text and doubles otherwise, and handles
 * LIKE with a recursive wildcard match.
 */
#include "platform/db/find_criteria.h"

#include "platform/com/ole_date.h"
#include "platform/text/text.h"

namespace platform::db {
namespace {

// Only plain blanks are stripped, not tabs; an all-blank view becomes empty.
std::wstring_view trim(std::wstring_view s) {
  while (!s.empty() && s.front() == L' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == L' ') s.remove_suffix(1);
  return s;
}

// "*" and "%" match any run of characters, "?" and "_" one character; letters ignore case.
bool like(std::wstring_view value, std::wstring_view pattern) {
  // An empty pattern matches only an empty value: like("Dr", "Dr*") ends at pattern "*" over "",
  // where skip 0 matches "" against "".
  if (pattern.empty()) return value.empty();
  const wchar_t p = pattern.front();
  if (p == L'*' || p == L'%') {
    // skip runs up to value.size() inclusive, so a star may take nothing or the whole rest.
    for (std::size_t skip = 0; skip <= value.size(); ++skip)
      if (like(value.substr(skip), pattern.substr(1))) return true;
    return false;
  }
  if (value.empty()) return false;
  if (p != L'?' && p != L'_' && text::fold_case(p) != text::fold_case(value.front())) return false;
  return like(value.substr(1), pattern.substr(1));
}

template <class t_type>
bool compare(find_criteria::comparison op, const t_type& a, const t_type& b) {
  switch (op) {
    case find_criteria::comparison::equal: return a == b;
    case find_criteria::comparison::not_equal: return a != b;
    case find_criteria::comparison::less: return a < b;
    case find_criteria::comparison::greater: return a > b;
    case find_criteria::comparison::less_equal: return a <= b;
    case find_criteria::comparison::greater_equal: return a >= b;
    default: return false;
  }
}

}  // namespace

bool find_criteria::matches(const _variant_t& value) const {
  if (value.is_null() || value.is_empty()) return false;
  // A text literal is compared against the value converted to text; a failed conversion means no
  // match.
  if (literal.vt() == VT_BSTR) {
    _variant_t converted;
    if (failed(value.change_type(VT_BSTR, converted))) return false;
    if (op == comparison::like) return like(converted.text(), literal.text());
    // Both sides are folded, so equality and ordering both ignore letter case.
    return compare(op, text::fold_case(converted.text()), text::fold_case(literal.text()));
  }
  _variant_t number;
  // Any other literal goes through real() against the value converted to VT_R8; LIKE on it never
  // matches.
  if (op == comparison::like || failed(value.change_type(VT_R8, number))) return false;
  return compare(op, number.real(), literal.real());
}

find_criteria parse_find_criteria(face dialect, std::wstring_view text) {
  text = trim(text);
  find_criteria result;
  static constexpr std::pair<std::wstring_view, find_criteria::comparison> operators[] = {
      {L"<>", find_criteria::comparison::not_equal},     {L"<=", find_criteria::comparison::less_equal},
      {L">=", find_criteria::comparison::greater_equal}, {L"=", find_criteria::comparison::equal},
      {L"<", find_criteria::comparison::less},           {L">", find_criteria::comparison::greater}};
  // at starts at npos so any operator found wins; length is the chosen symbol's width, skipped to
  // reach the value.
  std::size_t at = std::wstring_view::npos, length = 0;
  for (const auto& [symbol, op] : operators) {
    const std::size_t found = text.find(symbol);
    // The earliest position wins, and at a tie the longer symbol: in "Nr <= 5" both "<=" and "<"
    // start at 3, and "<=" is kept.
    if (found != std::wstring_view::npos && (found < at || (found == at && symbol.size() > length))) {
      at = found;
      length = symbol.size();
      result.op = op;
    }
  }
  const std::wstring folded = text::fold_case(text);
  // " like " needs blanks around it and wins only before any symbol operator: in "Name LIKE 'Dr*'"
  // it is found at 4, and at+6 starts the value at "'Dr*'".
  if (const std::size_t found = folded.find(L" like "); found != std::wstring::npos && found < at) {
    at = found;
    length = 6;
    result.op = find_criteria::comparison::like;
  }
  if (at == std::wstring_view::npos) raise(dialect, fault::invalid_argument);
  std::wstring_view column = trim(text.substr(0, at));
  // Only square brackets are taken off a column name.
  if (column.size() >= 2 && column.front() == L'[' && column.back() == L']')
    column = column.substr(1, column.size() - 2);
  const std::wstring_view value = trim(text.substr(at + length));
  if (column.empty() || value.empty()) raise(dialect, fault::invalid_argument);
  result.column = std::wstring(column);

  // A doubled quote inside stands for one: 'O''Brien' gives O'Brien.
  if (value.size() >= 2 && (value.front() == L'\'' || value.front() == L'"') && value.back() == value.front()) {
    std::wstring content;
    const wchar_t quote = value.front();
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
      content += value[i];
      if (value[i] == quote && i + 2 < value.size() && value[i + 1] == quote) ++i;
    }
    result.literal = _variant_t(std::move(content));
  } else if (value.size() >= 2 && value.front() == L'#' && value.back() == L'#') {
    const auto date = ole_date_from_text(value.substr(1, value.size() - 2));
    if (!date) raise(dialect, fault::invalid_argument);
    result.literal = _variant_t(*date);
  } else if (auto number = text::parse_double(text::wide_to_utf8(value))) {
    result.literal = _variant_t(*number);
  } else {
    raise(dialect, fault::invalid_argument);
  }
  // LIKE needs a text literal, so "Nr LIKE 5" is refused here.
  if (result.op == find_criteria::comparison::like && result.literal.vt() != VT_BSTR)
    raise(dialect, fault::invalid_argument);
  return result;
}

}  // namespace platform::db
