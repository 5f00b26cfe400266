/*
 * Walks a record set ordered by tool number, handing one tool's records to a callback, and turns
 * records into log text. for_each_tool_record wraps the set's field collection in a single
 * ado_record, which follows the set as it moves. The same object therefore reads each row before
 * and after MoveNext. Repeated records are recognised by identity values kept for one call only,
 * so the check applies within one tool's records. record_to_text builds wide text and converts it
 * to UTF-8 once, and record_text streams that text.
 */
#include "export/frame/tool_records.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "export/frame/logs.h"
#include "export/rules/ado_record.h"
#include "export/rules/variant_text.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

constexpr std::wstring_view tool_number_column = L"ToolNr";

// The tool number is converted with to_int. An unknown ToolNr column raises the lookup's
// _com_error.
long tool_number_of(const current_record& record) { return read_record_field(tool_number_column, record).to_int(); }

std::vector<platform::_variant_t> identity_of(const current_record& record,
                                              std::span<const std::wstring_view> columns) {
  std::vector<platform::_variant_t> values;
  values.reserve(columns.size());
  for (std::wstring_view column : columns) values.push_back(read_record_field(column, record));
  return values;
}

}  // namespace

std::size_t for_each_tool_record(platform::ado::Recordset& records, long tool_number, const record_callback& callback,
                                 std::span<const std::wstring_view> identity_columns) {
  const ado_record record(records.GetFields());
  while (!records.IsEOF() && tool_number_of(record) < tool_number) records.MoveNext();

  // Each record's identity is compared with every identity already handed over for this tool.
  std::vector<std::vector<platform::_variant_t>> handed_over;
  std::size_t count = 0;
  // The loop stops on the first record of a larger tool without moving past it, so that record is
  // current for the next call.
  for (; !records.IsEOF() && tool_number_of(record) == tool_number; records.MoveNext()) {
    if (!identity_columns.empty()) {
      std::vector<platform::_variant_t> identity = identity_of(record, identity_columns);
      // A skipped record still moves forward through the loop's MoveNext, and it is neither logged
      // nor counted.
      if (std::find(handed_over.begin(), handed_over.end(), identity) != handed_over.end()) continue;
      handed_over.push_back(std::move(identity));
    }
    if (auto line = debug_log().line()) line << "  Analyzing record: " << record_text{record};
    callback(record);
    ++count;
  }
  return count;
}

std::string record_to_text(const current_record& record) {
  std::wostringstream text;
  const long columns = record.count();
  for (long i = 0; i < columns; ++i) {
    text << record.name(i) << L" = ";
    write_variant_text(text, record.value(i));
    text << L"; ";
  }
  return platform::text::wide_to_utf8(text.str());
}

std::ostream& operator<<(std::ostream& out, const record_text& text) { return out << record_to_text(text.record); }

bool field_contains_tag(const current_record& record, std::wstring_view column, std::wstring_view tag) {
  const platform::_variant_t value = read_record_field(column, record);
  // A NULL column reads as empty and holds no tag.
  if (value.is_empty()) return false;
  // Both sides are case-folded. An empty tag is found at position 0, so it matches any non-empty
  // value.
  return platform::text::fold_case(value.to_text()).find(platform::text::fold_case(tag)) != std::wstring::npos;
}

}  // namespace qmesprit
