/*
 * Builds readable texts for HRESULTs, Win32 codes, _com_error objects and std::exceptions by
 * feeding fixed arguments into the caller's Boost.Format string, or into a default when the
 * caller's format is empty. Narrow and wide twins share that path and differ only in how they
 * obtain and convert the texts. A missing system message or COM source is replaced by placeholder
 * text.
 */
#include "foundation/errors/error_text.h"

#include <boost/format.hpp>
#include <cstdint>

#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace ucl::errors {
namespace {

using platform::text::ansi_to_wide;
using platform::text::wide_to_ansi;

constexpr std::string_view unknown_message = "[Unable to retrieve error message]";
constexpr std::string_view unknown_source = "unknown";

// Feeds the arguments into the caller's format, or into the default when the caller gave none.
template <class char_type, class... arg_types>
std::basic_string<char_type> format_text(std::basic_string_view<char_type> format,
                                         std::basic_string_view<char_type> fallback, const arg_types&... args) {
  // boost::basic_format is built from an owning string copy of the chosen view.
  boost::basic_format<char_type> formatter(std::basic_string<char_type>(format.empty() ? fallback : format));
  (formatter % ... % args);
  return formatter.str();
}

// HRESULTs print as their 32 bits, never with a sign.
std::uint32_t bits_of(platform::HRESULT hr) { return static_cast<std::uint32_t>(hr); }

std::string system_text(platform::win32_error code) {
  // system_message gives no value when the system has no text for the code; the placeholder stands
  // in.
  return platform::system_message(code).value_or(std::string(unknown_message));
}

std::string com_source(const platform::_com_error& error) {
  // An absent source becomes "unknown" instead of an empty field.
  return error.Source() ? wide_to_ansi(*error.Source()) : std::string(unknown_source);
}

std::wstring com_wide_source(const platform::_com_error& error) {
  return error.Source() ? *error.Source() : ansi_to_wide(unknown_source);
}

}  // namespace

std::string hresult_text(platform::HRESULT hr, std::string_view format) {
  // bits_of keeps the bit pattern, so an HRESULT of -2147467259 prints as 80004005 instead of a
  // negative number.
  return format_text<char>(format, "HRESULT: %x", bits_of(hr));
}

std::wstring hresult_text(platform::HRESULT hr, std::wstring_view format) {
  return format_text<wchar_t>(format, L"HRESULT: %x", bits_of(hr));
}

std::string last_error_text(platform::win32_error code, std::string_view format) {
  return format_text<char>(format, "LastError: [%x] %s", code, system_text(code));
}

std::wstring last_error_text(platform::win32_error code, std::wstring_view format) {
  // The system message is narrow, so it is decoded from the ANSI code page before it is fed to the
  // wide format.
  return format_text<wchar_t>(format, L"LastError: [%x] %s", code, ansi_to_wide(system_text(code)));
}

std::string com_error_text(const platform::_com_error& error, std::string_view format) {
  return format_text<char>(format, "COM Error [%x] %s: %s - %s", bits_of(error.Error()), com_source(error),
                           error.ErrorMessage(), wide_to_ansi(error.Description().value_or(L"")));
}

std::wstring com_error_text(const platform::_com_error& error, std::wstring_view format) {
  // The message comes from platform::com::error_message, so the wide text is not narrowed on the
  // way.
  return format_text<wchar_t>(format, L"COM Error [%x] %s: %s - %s", bits_of(error.Error()), com_wide_source(error),
                              platform::com::error_message(error), error.Description().value_or(L""));
}

std::wstring exception_text(const std::exception& error, std::wstring_view format) {
  std::wstring text = ansi_to_wide(error.what());
  // With no format, the decoded what() text is returned without going through Boost.Format, so the
  // empty fallback below is never used.
  if (format.empty()) return text;
  return format_text<wchar_t>(format, L"", text);
}

}  // namespace ucl::errors
