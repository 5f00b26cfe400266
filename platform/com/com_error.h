#pragma once
// The COM error that failed database and automation calls arrive as: an HRESULT plus the error
// information the failing object left (source and description), either of which may be absent.
#include <optional>
#include <string>

#include "platform/system/error_codes.h"

namespace platform {

class _com_error {
 public:
  explicit _com_error(HRESULT hr, std::optional<std::wstring> source = std::nullopt,
                      std::optional<std::wstring> description = std::nullopt)
      : hr_(hr), source_(std::move(source)), description_(std::move(description)) {}

  HRESULT Error() const noexcept { return hr_; }
  // The system's text for the HRESULT without its closing line break, or "Unknown error 0x%08X".
  std::string ErrorMessage() const;
  const std::optional<std::wstring>& Source() const noexcept { return source_; }
  const std::optional<std::wstring>& Description() const noexcept { return description_; }

 private:
  HRESULT hr_;
  std::optional<std::wstring> source_;
  std::optional<std::wstring> description_;
};

}  // namespace platform

namespace platform::com {

// ErrorMessage() as wide text, the one place where it is decoded. ErrorMessage() is narrow because
// Windows gives a program that is not built for Unicode the system's messages in the ANSI code
// page, and the programs here are such programs: their other narrow texts (resource and language
// files, INI files, the foundation's messages) are ANSI too. So it is read as ANSI. The message
// table is ASCII today, where ANSI and UTF-8 agree; a table in another language stays readable.
// Description() needs no decoding: it is wide from where it is made (the database's messages are
// decoded from SQLite's UTF-8 there), so "Größe" in it reaches the user unchanged.
std::wstring error_message(const _com_error& error);

// How a COM failure reads to a user: the description the failing object left, else the system's
// text for its HRESULT.
std::wstring description_of(const _com_error& error);

}  // namespace platform::com
