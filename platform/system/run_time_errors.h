#pragma once
// The run-time errors of the language the programs' routines were written in, as users and
// callers know them: a number, its standard text, and the HRESULT that carries it across a COM
// boundary (0x800A0000 with the number in the low word). A program raises them as a
// run_time_exception, or across a COM boundary as a _com_error of that HRESULT; both take number
// and text from here.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/error_codes.h"

namespace platform {

enum class run_time_error : std::int32_t {
  invalid_procedure_call = 5,  // a bad argument or position, an invalid floating-point operation
  overflow = 6,                // a number too large for its type
  out_of_memory = 7,
  subscript_out_of_range = 9,  // a position a list does not have
  division_by_zero = 11,
  type_mismatch = 13,  // a value that cannot be read as the type it is taken as
  internal_error = 51,
  file_not_found = 53,
  device_io_error = 57,  // a file that was opened cannot be read or written on
  disk_full = 61,
  permission_denied = 70,
  path_file_access_error = 75,  // a file or folder that exists but cannot be reached
  path_not_found = 76,
  object_not_set = 91,       // an object that must exist is none
  invalid_use_of_null = 94,  // an empty (Null) value where a value is needed
};

// The error's standard text ("File not found"), in ASCII.
std::string_view standard_text(run_time_error error);
std::wstring standard_wide_text(run_time_error error);

// A run-time error raised as an exception: the number users know it by and its standard text,
// which what() gives too.
class run_time_exception : public std::exception {
 public:
  explicit run_time_exception(run_time_error error) noexcept : error_(error) {}

  run_time_error error() const noexcept { return error_; }
  bool is(run_time_error error) const noexcept { return error_ == error; }
  std::int32_t number() const noexcept { return static_cast<std::int32_t>(error_); }
  std::wstring description() const { return standard_wide_text(error_); }
  const char* what() const noexcept override;

 private:
  run_time_error error_;
};

// The run-time error that a failed automation conversion stands for: DISP_E_TYPEMISMATCH is
// "Type mismatch", DISP_E_OVERFLOW "Overflow", DISP_E_DIVBYZERO "Division by zero".
std::optional<run_time_error> run_time_error_of_automation(HRESULT hr);

// The HRESULT of a run-time error or of any other error number in the same range (the database
// engine's numbers travel the same way).
constexpr HRESULT run_time_error_hresult(std::int32_t number) {
  return make_hresult(0x800A0000u | (static_cast<std::uint32_t>(number) & 0xFFFFu));
}
constexpr HRESULT run_time_error_hresult(run_time_error error) {
  return run_time_error_hresult(static_cast<std::int32_t>(error));
}
// The number an HRESULT of that range carries; nothing for any other HRESULT.
constexpr std::optional<std::int32_t> run_time_error_number(HRESULT hr) {
  const auto bits = static_cast<std::uint32_t>(hr);
  if ((bits & 0xFFFF0000u) != 0x800A0000u) return std::nullopt;
  return static_cast<std::int32_t>(bits & 0xFFFFu);
}

}  // namespace platform
