#include "platform/system/system_message.h"

#include <array>
#include <utility>

namespace platform {
namespace {

struct Win32Text {
  win32_error code;
  const char* text;
};

// One row per code; texts as users of the platform know them.
constexpr std::array win32_texts{
    Win32Text{0, "The operation completed successfully."},
    Win32Text{1, "Incorrect function."},
    Win32Text{2, "The system cannot find the file specified."},
    Win32Text{3, "The system cannot find the path specified."},
    Win32Text{4, "The system cannot open the file."},
    Win32Text{5, "Access is denied."},
    Win32Text{6, "The handle is invalid."},
    Win32Text{8, "Not enough memory resources are available to process this command."},
    Win32Text{11, "An attempt was made to load a program with an incorrect format."},
    Win32Text{13, "The data is invalid."},
    Win32Text{14, "Not enough memory resources are available to complete this operation."},
    Win32Text{32, "The process cannot access the file because it is being used by another process."},
    Win32Text{38, "Reached the end of the file."},
    Win32Text{80, "The file exists."},
    Win32Text{87, "The parameter is incorrect."},
    Win32Text{112, "There is not enough space on the disk."},
    Win32Text{122, "The data area passed to a system call is too small."},
    Win32Text{123, "The filename, directory name, or volume label syntax is incorrect."},
    Win32Text{193, "%1 is not a valid Win32 application."},
    Win32Text{203, "The system could not find the environment option that was entered."},
    Win32Text{206, "The filename or extension is too long."},
    Win32Text{234, "More data is available."},
    Win32Text{259, "No more data is available."},
    Win32Text{267, "The directory name is invalid."},
    Win32Text{1010, "The configuration registry key is invalid."},
    Win32Text{1011, "The configuration registry key could not be opened."},
    Win32Text{1012, "The configuration registry key could not be read."},
    Win32Text{1013, "The configuration registry key could not be written."},
    Win32Text{1018, "Illegal operation attempted on a registry key that has been marked for deletion."},
    Win32Text{1117, "The request could not be performed because of an I/O device error."},
    Win32Text{1812, "The specified image file did not contain a resource section."},
    Win32Text{1813, "The specified resource type cannot be found in the image file."},
    Win32Text{1814, "The specified resource name cannot be found in the image file."},
    Win32Text{1223, "The operation was canceled by the user."},
};

struct HresultText {
  std::uint32_t bits;
  const char* text;
};

constexpr std::array hresult_texts{
    HresultText{0x00000000u, "The operation completed successfully."},
    HresultText{0x80004001u, "Not implemented"},
    HresultText{0x80004002u, "No such interface supported"},
    HresultText{0x80004003u, "Invalid pointer"},
    HresultText{0x80004004u, "Operation aborted"},
    HresultText{0x80004005u, "Unspecified error"},
    HresultText{0x8000FFFFu, "Catastrophic failure"},
    HresultText{0x80020003u, "Member not found."},
    HresultText{0x80020004u, "Parameter not found."},
    HresultText{0x80020005u, "Type mismatch."},
    HresultText{0x80020006u, "Unknown name."},
    HresultText{0x80020008u, "Bad variable type."},
    HresultText{0x8002000Au, "Out of present range."},
    HresultText{0x8002000Bu, "Invalid index."},
    HresultText{0x8002000Eu, "Invalid number of parameters."},
    HresultText{0x80020012u, "Division by zero."},
    HresultText{0x80040110u, "Class does not support aggregation (or class object is remote)"},
    HresultText{0x80040111u, "ClassFactory cannot supply requested class"},
    HresultText{0x80040154u, "Class not registered"},
    HresultText{0x80040200u, "The client has no connection with this event source"},
    HresultText{0x80040201u, "Error in registration of the server's classes"},
    HresultText{0x800401F9u, "Error in the DLL"},
};

}  // namespace

std::optional<std::string> system_message(win32_error code) {
  for (const auto& row : win32_texts)
    if (row.code == code) return std::string(row.text) + "\r\n";
  return std::nullopt;
}

std::optional<std::string> system_message_for_hresult(HRESULT hr) {
  const auto bits = static_cast<std::uint32_t>(hr);
  for (const auto& row : hresult_texts)
    if (row.bits == bits) return std::string(row.text) + "\r\n";
  if ((bits & 0xFFFF0000u) == 0x80070000u) return system_message(bits & 0xFFFFu);
  return std::nullopt;
}

std::string system_reason(win32_error code) { return system_reason(code, "error " + std::to_string(code)); }

std::string system_reason(win32_error code, std::string_view fallback) {
  if (auto text = system_message(code)) return without_line_end(*std::move(text));
  return std::string(fallback);
}

std::string without_line_end(std::string message) {
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
  return message;
}

std::wstring without_line_end(std::wstring message) {
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
  return message;
}

}  // namespace platform
