#pragma once
// The system's message table: what FormatMessage gives for a code, closing line break included.
#include <optional>
#include <string>

#include "platform/system/error_codes.h"

namespace platform {

// Text of a Win32 error code ("The system cannot find the file specified.\r\n"), or nothing when
// the table has no text for it.
std::optional<std::string> system_message(win32_error code);

// Text of an HRESULT: HRESULTs made from a Win32 code use that code's text; the COM and automation
// codes the system meets have texts of their own.
std::optional<std::string> system_message_for_hresult(HRESULT hr);

}  // namespace platform
