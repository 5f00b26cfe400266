/*
 * Looks run-time errors up in one constant table that pairs each number with its standard text
 * and, for three of them, the automation HRESULT. Each lookup scans that table from the top. The
 * wide text and what() both come from standard_text, so all three agree.
 */
#include "platform/system/run_time_errors.h"

#include <array>

namespace platform {
namespace {

struct run_time_error_row {
  run_time_error error;
  std::string_view text;
  // S_OK marks a row with no automation counterpart. run_time_error_of_automation skips such rows,
  // so S_OK itself never maps to an error.
  HRESULT automation = S_OK;  // the automation failure that a conversion reports as this error
};

// One row per error, in the order of their numbers.
constexpr std::array run_time_error_table{
    run_time_error_row{run_time_error::invalid_procedure_call, "Invalid procedure call or argument"},
    run_time_error_row{run_time_error::overflow, "Overflow", DISP_E_OVERFLOW},
    run_time_error_row{run_time_error::out_of_memory, "Out of memory"},
    run_time_error_row{run_time_error::subscript_out_of_range, "Subscript out of range"},
    run_time_error_row{run_time_error::division_by_zero, "Division by zero", DISP_E_DIVBYZERO},
    run_time_error_row{run_time_error::type_mismatch, "Type mismatch", DISP_E_TYPEMISMATCH},
    run_time_error_row{run_time_error::internal_error, "Internal error"},
    run_time_error_row{run_time_error::file_not_found, "File not found"},
    run_time_error_row{run_time_error::device_io_error, "Device I/O error"},
    run_time_error_row{run_time_error::disk_full, "Disk full"},
    run_time_error_row{run_time_error::permission_denied, "Permission denied"},
    run_time_error_row{run_time_error::path_file_access_error, "Path/File access error"},
    run_time_error_row{run_time_error::path_not_found, "Path not found"},
    run_time_error_row{run_time_error::object_not_set, "Object variable or With block variable not set"},
    run_time_error_row{run_time_error::invalid_use_of_null, "Invalid use of Null"},
};

}  // namespace

// A number with no row, such as a run_time_error cast from 3, gets the generic text below, which
// is a string literal as well.
std::string_view standard_text(run_time_error error) {
  for (const run_time_error_row& row : run_time_error_table)
    if (row.error == error) return row.text;
  return "Application-defined or object-defined error";
}

// DISP_E_OVERFLOW gives overflow (6). An HRESULT with no row, including every success code, gives
// nothing.
std::optional<run_time_error> run_time_error_of_automation(HRESULT hr) {
  for (const run_time_error_row& row : run_time_error_table)
    if (row.automation != S_OK && row.automation == hr) return row.error;
  return std::nullopt;
}

std::wstring standard_wide_text(run_time_error error) {
  const std::string_view text = standard_text(error);
  return std::wstring(text.begin(), text.end());  // ASCII: one character per byte
}

// The table's texts are string literals, so the view ends where a C string does.
const char* run_time_exception::what() const noexcept { return standard_text(error_).data(); }

}  // namespace platform
