/*
 * Raises every add-in error as a _com_error whose source is addin_title; a run-time error is first
 * turned into its HRESULT, with its standard text when none is given.
 */
#include "addin/services/run_time_errors.h"

#include "addin/services/messages.h"

namespace addin {

void raise_error(platform::HRESULT hr, const std::wstring& description) {
  throw platform::_com_error(hr, std::wstring(addin_title), description);
}

void raise_error(platform::run_time_error error) { raise_error(error, platform::standard_wide_text(error)); }

void raise_error(platform::run_time_error error, const std::wstring& description) {
  raise_error(platform::run_time_error_hresult(error), description);
}

}  // namespace addin
