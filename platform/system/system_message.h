#pragma once
// The system's message table: what FormatMessage gives for a code, closing line break included.
#include <optional>
#include <string>
#include <string_view>

#include "platform/system/error_codes.h"

namespace platform {

// Text of a Win32 error code ("The system cannot find the file specified.\r\n"), or nothing when
// the table has no text for it.
std::optional<std::string> system_message(win32_error code);

// Text of an HRESULT: HRESULTs made from a Win32 code use that code's text; the COM and automation
// codes the system meets have texts of their own.
std::optional<std::string> system_message_for_hresult(HRESULT hr);

// A code's text as it reads inside a sentence: without the closing line break, or `fallback` when
// the table has no text for it ("error 1234" when no fallback is given).
std::string system_reason(win32_error code);
std::string system_reason(win32_error code, std::string_view fallback);
// system_reason(code) as wide text, for messages that are wide (the texts are ASCII).
std::wstring wide_system_reason(win32_error code);

// A message without its closing line break, for the middle of a sentence or a log line.
std::string without_line_end(std::string message);
std::wstring without_line_end(std::wstring message);

}  // namespace platform
