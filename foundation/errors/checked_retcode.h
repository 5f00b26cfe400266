#pragma once
// The result code of a failed Win32 or COM call, thrown by value. Writing a call's result into a
// checked_retcode checks it:
//
//   ucl::win32_retcode rc = platform::registry::open_key(...);   // throws when not 0
//
// It is deliberately not a std::exception: only handlers that name the instance (or its
// validator) catch it, so a generic handler never mistakes a bare code for a message.
#include "platform/system/error_codes.h"

namespace ucl {
namespace errors::details {

struct winret_validator {
  static constexpr bool is_failure(platform::win32_error code) noexcept { return code != 0; }
};

struct hresult_validator {
  static constexpr bool is_failure(platform::HRESULT hr) noexcept { return hr < 0; }
};

}  // namespace errors::details

// Declared as possibly unused: a checked_retcode that is only written to is the idiom, not a slip.
template <class Code, class Validator>
class [[gnu::unused]] checked_retcode : public Validator {
 public:
  // Not explicit, so that a call's result converts where a checked_retcode is declared.
  checked_retcode(Code code, bool check = true) : code_(code) {  // NOLINT(google-explicit-constructor)
    if (check) throw_if_failed();
  }

  checked_retcode& operator=(Code code) {
    code_ = code;
    throw_if_failed();
    return *this;
  }

  Code code() const noexcept { return code_; }

 private:
  void throw_if_failed() const {
    if (Validator::is_failure(code_)) throw checked_retcode(code_, false);
  }

  Code code_;
};

using win32_retcode [[gnu::unused]] = checked_retcode<platform::win32_error, errors::details::winret_validator>;
using hresult_retcode [[gnu::unused]] = checked_retcode<platform::HRESULT, errors::details::hresult_validator>;

}  // namespace ucl
