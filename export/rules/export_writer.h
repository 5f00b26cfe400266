#pragma once
// The tool file (QM-Esprit-Export.csv) and the cutting-data file (QM-Esprit-KB-Integration.csv):
// header lines once per run before a table's first row (the title unless OmitComments, the version
// whenever the table has one, "* " and the column names joined by ";" unless OmitComments), then
// one row per call: each value followed by ";", CR LF at the end.
#include <ostream>
#include <string>

#include "export/rules/current_record.h"
#include "platform/com/variant.h"

namespace qmesprit {

class export_definitions;
class export_file_table;

// A value as a row shows it: write_variant_text into a fresh stream, then every ";", CR and LF
// replaced by a blank so that no value splits a row or a line.
std::string export_value_text(const platform::_variant_t& value);
// The same, with the characters that the file's ANSI code page lacks, and that became "?", in `lost`.
std::string export_value_text(const platform::_variant_t& value, std::wstring& lost);

// Writes the table's header lines (the first time) and one row of its current values. The row is
// composed whole before anything is written, so a failure leaves no part of it in the file: a
// field that is not ready raises result_not_ready; a value that does not convert raises its
// _com_error after the application-log line "Error calculating field <name>: <error>"; a stream
// that fails raises export_file_error. A text with characters that the file's code page lacks is
// written with "?" in their place, and a tool warning names the field, the value and the
// characters.
void write_export_row(export_definitions& definitions, export_file_table& table, std::ostream& out);

// Resets the cutting-data table (keeping its tool type), prepares it with the record and writes its
// row.
void write_kb_record(export_definitions& definitions, const current_record& cutting_data, std::ostream& out);

}  // namespace qmesprit
