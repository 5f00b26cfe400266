#pragma once
// The errors the add-in raises itself, as _com_errors with the add-in as their source: the
// language's run-time errors by their HRESULTs (the numbers its callers knew them by), and the one
// way its error-tolerant sequences skip a failing step.
#include <string>

#include "platform/com/com_error.h"
#include "platform/com/unknown.h"
#include "platform/system/run_time_errors.h"

namespace addin {

[[noreturn]] void raise_error(platform::HRESULT hr, const std::wstring& description);
// A run-time error with its standard text, or with a text that says more.
[[noreturn]] void raise_error(platform::run_time_error error);
[[noreturn]] void raise_error(platform::run_time_error error, const std::wstring& description);

// The object a step works on; a released one (or one never set) fails the step as run-time error 91.
template <class t_type>
t_type& must(const platform::com::com_ptr<t_type>& object) {
  if (!object) raise_error(platform::run_time_error::object_not_set);
  return *object;
}

// Runs one step of an error-tolerant sequence: whatever fails in it is dropped and the sequence
// goes on with its next step.
template <class step_type>
void skip_failure(step_type&& step) noexcept {
  try {
    step();
  } catch (...) {
    // The step is skipped, as the sequence's rules say; nothing is reported.
  }
}

}  // namespace addin
