#pragma once
// The tool file (QM-Esprit-Export.csv) and the cutting-data file (QM-Esprit-KB-Integration.csv):
// header lines once per run before a table's first row (the title unless OmitComments, the version
// whenever the table has one, "* " and the column names joined by ";" unless OmitComments), then
// one row per call: each value followed by ";", CR LF at the end.
#include <filesystem>
#include <ostream>
#include <string>

#include "export/rules/replacing_file.h"
#include "platform/com/variant.h"

namespace qmesprit {

class export_definitions;
class export_file_table;

// Opens an export file for writing in binary mode (the writer puts CR LF itself) under a
// temporary name beside it: the file at `path` keeps its old content until the export file is
// committed. Raises export_file_error when the file cannot be created.
replacing_file open_export_file(const std::filesystem::path& path);
// Puts the written export file, with what was written, in place of the old one. Raises
// export_file_error, leaving the old file, when it cannot be put in place.
void commit_export_file(replacing_file& file);

// A value as a row shows it: write_variant_text into a fresh stream, then every ";", CR and LF
// replaced by a blank so that no value splits a row or a line.
std::string export_value_text(const platform::_variant_t& value);

// Writes the table's header lines (the first time) and one row of its current values. The row is
// composed whole before anything is written, so a failure leaves no part of it in the file: a
// field that is not ready raises result_not_ready; a value that does not convert raises its
// _com_error after the application-log line "Error calculating field <name>: <error>"; a stream
// that fails raises export_file_error. Returns true.
bool write_export_row(export_definitions& definitions, export_file_table& table, std::ostream& out);

}  // namespace qmesprit
