/*
 * Turns the user's search request into one parameterised statement: typed minimum values become
 * bound ">=" conditions, the check box and the machine and class choices become bound "Like"
 * conditions, and the chosen sort column leads an ORDER BY over all seven columns. Two QueryFilter
 * objects keep the WHERE terms and the ORDER BY terms apart.
 */
#include "picker/db/tool_query.h"

#include <iterator>

#include "picker/core/log_channels.h"
#include "picker/core/msg_exception.h"
#include "picker/db/query_filter.h"
#include "platform/text/text.h"

namespace qmdb {
namespace {

using platform::_variant_t;

constexpr int sort_column_count = static_cast<int>(std::size(tool_sort_columns));

// A typed filter value: empty text filters nothing; a whole number stays a whole number.
_variant_t filter_value(const std::wstring& text, const number_format& format) {
  // Blank or whitespace-only text gives an empty value, which add_condition then drops.
  if (text.find_first_not_of(L" \t") == std::wstring::npos) return {};
  // Whole numbers are tried first, so "12" binds as an integer; other text goes to parse_number,
  // which takes the format's separator or ".".
  if (const auto whole = platform::text::parse_integer(platform::text::wide_to_utf8(text))) return _variant_t(*whole);
  if (const auto number = parse_number(text, format)) return _variant_t(*number);
  throw qmte::msg_exception("err_filter_not_number", {text});
}

}  // namespace

query ToolQuerySql(const tool_query_request& request, const number_format& format) {
  QueryFilter conditions;
  // Pairs with the CutData sub-select that is added to the FROM list below.
  if (request.with_cut_data) conditions.add_term(L"Tools.Nr = CutData.ToolNr");
  conditions.add_condition(L"Tools.DMC", filter_value(request.dmc, format))
      .add_condition(L"Tools.CLength", filter_value(request.length, format))
      .add_condition(L"Tools.CRadius", filter_value(request.radius, format))
      .add_condition(L"Tools.CArc", filter_value(request.arc, format))
      .add_condition(L"Tools.Nr", filter_value(request.nr, format));
  if (request.preferred_only) conditions.add_condition(L"Tools.Preferred", L"Like", _variant_t(true));
  if (request.machine != -1) conditions.add_condition(L"Tools.MachineNr", L"Like", _variant_t::of_i4(request.machine));
  if (request.class_nr != -1) conditions.add_condition(L"Tools.ClassNr", L"Like", _variant_t::of_i4(request.class_nr));

  QueryFilter order;
  // Brings any sort_column into 0..6, negative ones too: -1 gives 6 and 9 gives 2; with 2 the
  // order is CRadius, CArc, Nr, Descript, Design, DMC, CLength.
  const int first = ((request.sort_column % sort_column_count) + sort_column_count) % sort_column_count;
  for (int i = 0; i < sort_column_count; ++i)
    order.add_order(tool_sort_columns[(first + i) % sort_column_count], request.descending ? L"DESC" : L"ASC");

  const wchar_t* restriction =
      request.with_cut_data ? L", (SELECT CutData.ToolNr FROM CutData GROUP BY CutData.ToolNr)" : L"";
  query statement{
      L"SELECT Tools.Nr, Tools.DMC, Tools.CLength, Tools.CRadius, Tools.CArc, Tools.Descript, "
      L"Tools.Design, Tools.Drawing FROM Tools " +
          std::wstring(restriction) + conditions.where_clause() + order.order_by_clause(),
      conditions.parameters()};
  if (auto line = qmte::AppLog().line()) line << "tool_query: " << describe(statement);
  return statement;
}

}  // namespace qmdb
