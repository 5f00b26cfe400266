/*
 * Turns a COM error into text, using the system's message for its HRESULT or else a fixed
 * unknown-error form, and widens it from ANSI; the user-facing text prefers the object's own
 * description.
 */
#include "platform/com/com_error.h"

#include <cstdio>
#include <utility>

#include "platform/system/system_message.h"
#include "platform/text/text.h"

namespace platform {

std::string _com_error::ErrorMessage() const {
  if (auto text = system_message_for_hresult(hr_)) return without_line_end(*std::move(text));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "Unknown error 0x%08X", static_cast<unsigned>(hr_));
  return buffer;
}

}  // namespace platform

namespace platform::com {

std::wstring error_message(const _com_error& error) { return text::ansi_to_wide(error.ErrorMessage()); }

std::wstring description_of(const _com_error& error) {
  // A description that is present but empty still wins over the system text here.
  if (error.Description()) return *error.Description();
  return error_message(error);
}

}  // namespace platform::com
