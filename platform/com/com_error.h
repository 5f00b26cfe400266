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

// How a COM failure reads to a user: the description the failing object left, else the system's
// text for its HRESULT.
std::wstring description_of(const _com_error& error);

}  // namespace platform::com
