/*
 * Gives the system text for a Win32 code or an HRESULT, ending in CR LF, plus shorter reasons
 * built from those texts. Win32 texts and HRESULT texts live in two tables. An HRESULT in the
 * 0x8007 range with no row of its own falls through to the Win32 table by its low word.
 * system_reason strips the line end and falls back to the caller's text or to "error N"; the wide
 * forms widen byte by byte.
 */
#include "platform/system/system_message.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// Lookups scan the table and return the first match, so row order does not matter. A code with no
// row gets no text.
struct win32_text {
  win32_error code;
  const char* text;
};

// One row per code; texts as users of the platform know them.
constexpr std::array win32_texts{
    win32_text{0, "The operation completed successfully."},
    win32_text{1, "Incorrect function."},
    win32_text{2, "The system cannot find the file specified."},
    win32_text{3, "The system cannot find the path specified."},
    win32_text{4, "The system cannot open the file."},
    win32_text{5, "Access is denied."},
    win32_text{6, "The handle is invalid."},
    win32_text{8, "Not enough memory resources are available to process this command."},
    win32_text{11, "An attempt was made to load a program with an incorrect format."},
    win32_text{13, "The data is invalid."},
    win32_text{14, "Not enough memory resources are available to complete this operation."},
    win32_text{17, "The system cannot move the file to a different disk drive."},
    win32_text{20, "The system cannot find the device specified."},
    win32_text{32, "The process cannot access the file because it is being used by another process."},
    win32_text{38, "Reached the end of the file."},
    win32_text{80, "The file exists."},
    win32_text{87, "The parameter is incorrect."},
    win32_text{112, "There is not enough space on the disk."},
    win32_text{122, "The data area passed to a system call is too small."},
    win32_text{123, "The filename, directory name, or volume label syntax is incorrect."},
    win32_text{193, "%1 is not a valid Win32 application."},
    win32_text{203, "The system could not find the environment option that was entered."},
    win32_text{206, "The filename or extension is too long."},
    win32_text{223, "The file size exceeds the limit allowed and cannot be saved."},
    win32_text{234, "More data is available."},
    win32_text{259, "No more data is available."},
    win32_text{267, "The directory name is invalid."},
    win32_text{1010, "The configuration registry key is invalid."},
    win32_text{1011, "The configuration registry key could not be opened."},
    win32_text{1012, "The configuration registry key could not be read."},
    win32_text{1013, "The configuration registry key could not be written."},
    win32_text{1018, "Illegal operation attempted on a registry key that has been marked for deletion."},
    win32_text{1117, "The request could not be performed because of an I/O device error."},
    win32_text{1812, "The specified image file did not contain a resource section."},
    win32_text{1813, "The specified resource type cannot be found in the image file."},
    win32_text{1814, "The specified resource name cannot be found in the image file."},
    win32_text{1223, "The operation was canceled by the user."},
};

// Keyed by the unsigned bit pattern, so rows are written in hex just as the constants in
// error_codes.h are.
struct hresult_text {
  std::uint32_t bits;
  const char* text;
};

constexpr std::array hresult_texts{
    hresult_text{0x00000000u, "The operation completed successfully."},
    hresult_text{0x80004001u, "Not implemented"},
    hresult_text{0x80004002u, "No such interface supported"},
    hresult_text{0x80004003u, "Invalid pointer"},
    hresult_text{0x80004004u, "Operation aborted"},
    hresult_text{0x80004005u, "Unspecified error"},
    hresult_text{0x8000FFFFu, "Catastrophic failure"},
    hresult_text{0x80020003u, "Member not found."},
    hresult_text{0x80020004u, "Parameter not found."},
    hresult_text{0x80020005u, "Type mismatch."},
    hresult_text{0x80020006u, "Unknown name."},
    hresult_text{0x80020008u, "Bad variable type."},
    hresult_text{0x8002000Au, "Out of present range."},
    hresult_text{0x8002000Bu, "Invalid index."},
    hresult_text{0x8002000Eu, "Invalid number of parameters."},
    hresult_text{0x80020012u, "Division by zero."},
    hresult_text{0x80040110u, "Class does not support aggregation (or class object is remote)"},
    hresult_text{0x80040111u, "ClassFactory cannot supply requested class"},
    hresult_text{0x80040154u, "Class not registered"},
    hresult_text{0x80040200u, "The client has no connection with this event source"},
    hresult_text{0x80040201u, "Error in registration of the server's classes"},
    hresult_text{0x800401F9u, "Error in the DLL"},
};

}  // namespace

// Appends CR LF to the stored text, so 5 gives "Access is denied.\r\n". A code with no row, such
// as 7, gives nothing. Texts go out as stored, so the text for 193 keeps its %1.
std::optional<std::string> system_message(win32_error code) {
  for (const auto& row : win32_texts)
    if (row.code == code) return std::string(row.text) + "\r\n";
  return std::nullopt;
}

// The HRESULT table is checked first, then the 0x8007 range. E_ACCESSDENIED has no row of its own,
// so it falls to system_message(5). Both 0x80070007 and S_FALSE give nothing.
std::optional<std::string> system_message_for_hresult(HRESULT hr) {
  const auto bits = static_cast<std::uint32_t>(hr);
  for (const auto& row : hresult_texts)
    if (row.bits == bits) return std::string(row.text) + "\r\n";
  if ((bits & 0xFFFF0000u) == 0x80070000u) return system_message(bits & 0xFFFFu);
  return std::nullopt;
}

// A code with no row, such as 99, gives "error 99". Code 2 gives its table text without the CR LF.
std::string system_reason(win32_error code) { return system_reason(code, "error " + std::to_string(code)); }

std::string system_reason(win32_error code, std::string_view fallback) {
  if (auto text = system_message(code)) return without_line_end(*std::move(text));
  return std::string(fallback);
}

// Every byte becomes one wide character. The table texts and the "error N" fallback are ASCII, so
// nothing is lost.
std::wstring wide_system_reason(win32_error code) {
  const std::string reason = system_reason(code);
  return std::wstring(reason.begin(), reason.end());
}

// Removes any trailing run of CR and LF in any order, so "a\r\n\r\n" becomes "a", and a string
// made only of line ends becomes empty. Other trailing spaces stay.
std::string without_line_end(std::string message) {
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message;
}

std::wstring without_line_end(std::wstring message) {
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
  return message;
}

}  // namespace platform
