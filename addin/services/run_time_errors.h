#pragma once
// The errors the add-in raises itself, with the numbers its callers knew them by (the language's
// run-time errors as HRESULTs), and the one way its error-tolerant sequences skip a failing step.
#include <string>

#include "platform/com/com_error.h"
#include "platform/com/unknown.h"

namespace addin {

// Run-time error 6: a number does not fit the type it is taken as.
inline constexpr platform::HRESULT error_overflow = static_cast<platform::HRESULT>(0x800A0006);
// Run-time error 53: a file that is not there.
inline constexpr platform::HRESULT error_file_not_found = static_cast<platform::HRESULT>(0x800A0035);
// Run-time error 75: a file or folder that cannot be reached.
inline constexpr platform::HRESULT error_path_access = static_cast<platform::HRESULT>(0x800A004B);
// Run-time error 91: a step uses an object that was released (or never set).
inline constexpr platform::HRESULT error_object_not_set = static_cast<platform::HRESULT>(0x800A005B);

[[noreturn]] void raise_error(platform::HRESULT hr, const std::wstring& description);

// The object a step works on; a released one fails the step as run-time error 91.
template <class T>
T& must(const platform::com::com_ptr<T>& object) {
  if (!object) raise_error(error_object_not_set, L"Object variable not set");
  return *object;
}

// Runs one step of an error-tolerant sequence: whatever fails in it is dropped and the sequence
// goes on with its next step.
template <class Step>
void skip_failure(Step&& step) noexcept {
  try {
    step();
  } catch (...) {
    // The step is skipped, as the sequence's rules say; nothing is reported.
  }
}

}  // namespace addin
