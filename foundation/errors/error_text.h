#pragma once
// Readable texts of failures. Each function takes an optional format of the caller's (Boost.Format
// syntax: %x lower-case hexadecimal without prefix, %s text); an empty format means the default
// shown below. A caller's format must consume exactly the arguments listed, else Boost.Format's
// exception passes out.
//
// Most texts come as a narrow string (ANSI code page) and a wide twin of the same name; the twin is
// chosen by passing a wide format, an empty one (L"") for the default:
//
//   std::string  a = last_error_text(2);       // "LastError: [2] The system cannot find ...\r\n"
//   std::wstring b = last_error_text(2, L"");
#include <exception>
#include <string>
#include <string_view>

#include "platform/com/com_error.h"
#include "platform/system/error_codes.h"

namespace ucl::errors {

// "HRESULT: %x" with the code's 32 bits, for example "HRESULT: 80004005".
std::string hresult_text(platform::HRESULT hr, std::string_view format = {});
std::wstring hresult_text(platform::HRESULT hr, std::wstring_view format);

// "LastError: [%x] %s" with the code and the system's message for it (closing line break
// included), or "[Unable to retrieve error message]" when the system has none.
std::string last_error_text(platform::win32_error code, std::string_view format = {});
std::wstring last_error_text(platform::win32_error code, std::wstring_view format);

// "COM Error [%x] %s: %s - %s" with the HRESULT, the error's source ("unknown" when absent), the
// system's message for the HRESULT and the error's description (empty when absent).
std::string com_error_text(const platform::_com_error& error, std::string_view format = {});
std::wstring com_error_text(const platform::_com_error& error, std::wstring_view format);

// The exception's what() decoded from the ANSI code page; a non-empty format receives that text as
// its one argument.
std::wstring exception_text(const std::exception& error, std::wstring_view format = {});

}  // namespace ucl::errors
