/*
 * Turns export tables into semicolon-separated rows. The header lines go before a table's first
 * row; then each field's checked value, in definition order, becomes file text followed by a
 * semicolon. Characters the file's text cannot hold are reported as a tool warning, both to the
 * app log and to the warnings list. write_kb_record writes one cutting-data row per record,
 * resetting and preparing the cutting-data table each time.
 */
#include "export/rules/export_writer.h"

#include <algorithm>
#include <sstream>

#include "export/rules/exceptions.h"
#include "export/rules/export_definitions.h"
#include "export/rules/rule_messages.h"
#include "export/rules/variant_text.h"
#include "foundation/errors/error_text.h"
#include "platform/logging/utf8.h"
#include "platform/text/text.h"

namespace qmesprit {
namespace {

// Rows end in CR LF, since the text passes through the stream as raw bytes.
constexpr const char* line_end = "\r\n";

void append_header(const export_definitions& definitions, const export_file_table& table, std::string& out) {
  // omit_comments drops the title and the field-name line but keeps the version line.
  if (!definitions.omit_comments() && !table.title().empty()) out.append(table.title()).append(line_end);
  if (!table.version().empty()) out.append(table.version()).append(line_end);
  if (!definitions.omit_comments()) {
    // The field names are separated like the values, so fields A and B give "* A;B", with no
    // trailing semicolon, unlike data rows.
    out.append("* ");
    for (std::size_t i = 0; i < table.fields().size(); ++i) {
      if (i > 0) out.push_back(';');
      out.append(table.fields()[i].name());
    }
    out.append(line_end);
  }
}

// The user hears of every character the file could not hold, rather than finding a "?" in ESPRIT.
void report_lost_characters(const export_definitions& definitions, const export_field& field,
                            const platform::_variant_t& value, const std::wstring& lost) {
  const std::wstring message =
      format_rule_message("warn_lost_characters", {platform::text::utf8_to_wide(field.name()), value.to_text(), lost});
  const rule_services& services = definitions.services();
  if (auto line = services.app_log.line()) line << "tool warning: " << platform::logging::utf8{message};
  services.warnings.record_tool_warning(message);
}

std::string field_text(const export_definitions& definitions, const export_file_table& table,
                       const export_field& field) {
  try {
    // The tool type comes from definitions rather than from the table. They match after
    // set_tool_type, which resets every table with that type.
    const platform::_variant_t& value = checked_field_value(field, definitions.tool_type(), table.debug_log());
    std::wstring lost;
    std::string text = export_value_text(value, lost);
    // lost collects the characters that variant_text could not convert. A non-empty result warns
    // once for this field's value.
    if (!lost.empty()) report_lost_characters(definitions, field, value, lost);
    return text;
  } catch (const platform::_com_error& error) {
    // The exception lacks the field's name, so it is logged here with the name and then rethrown
    // unchanged.
    if (auto line = definitions.services().app_log.line())
      line << "Error calculating field " << field.name() << ": " << ucl::errors::com_error_text(error);
    throw;
  }
}

void write_text(std::ostream& out, const std::string& text) {
  // The whole row is built in memory and written at once, so a field that fails leaves nothing of
  // its row in the file.
  if (out) out.write(text.data(), static_cast<std::streamsize>(text.size())).flush();
  // Also catches a stream that was already bad, or that failed without raising.
  if (!out) throw export_file_error(L"Cannot write to the export file");
}

}  // namespace

std::string export_value_text(const platform::_variant_t& value) {
  std::wstring ignored;
  return export_value_text(value, ignored);
}

std::string export_value_text(const platform::_variant_t& value, std::wstring& lost) {
  std::string text = variant_text(value, lost);
  // Semicolons and line breaks in a value would split the row or the line, so each becomes a
  // space: "a;b" is written as "a b".
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == ';' || c == '\r' || c == '\n'; }, ' ');
  return text;
}

void write_export_row(export_definitions& definitions, export_file_table& table, std::ostream& out) {
  std::string text;
  if (!table.header_written()) append_header(definitions, table, text);
  for (const export_field& field : table.fields()) text.append(field_text(definitions, table, field)).push_back(';');
  text.append(line_end);
  write_text(out, text);
  // Marked only after the write succeeds, so a failed write leaves the header to be written with
  // the next row.
  table.mark_header_written();
}

void write_kb_record(export_definitions& definitions, const current_record& cutting_data, std::ostream& out) {
  // Zero keeps the tool type and only marks the cached values as not ready, so each cutting-data
  // record is computed afresh.
  definitions.kb_integration_fields.reset(0);
  definitions.kb_integration_fields.prepare(cutting_data);
  write_export_row(definitions, definitions.kb_integration_fields, out);
}

}  // namespace qmesprit
