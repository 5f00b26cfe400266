/*
 * Turns the exception being handled into the text a message shows: DescribeCurrentError rethrows
 * it and chooses a description by its type, and COM errors go to DescribeComError, which tries a
 * matching run-time error first, then the error's own description, then its generic message.
 */
#include "shapegen/program/error_description.h"

#include <exception>
#include <new>

#include "platform/com/com_error.h"
#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"
#include "shapegen/geometry/run_time_error.h"

namespace shapegen {
namespace {

std::wstring DescribeComError(const platform::_com_error& e) {
  // An automation code that maps to a run-time error is shown with the same text that error would
  // have if raised directly.
  if (const auto error = platform::run_time_error_of_automation(e.Error())) return platform::standard_wide_text(*error);
  if (e.Description() && !e.Description()->empty()) return *e.Description();
  return platform::text::utf8_to_wide(e.ErrorMessage());
}

}  // namespace

std::wstring DescribeCurrentError() {
  try {
    throw;
  } catch (const RunTimeError& e) {
    return platform::text::utf8_to_wide(e.Description());
  } catch (const platform::_com_error& e) {
    return DescribeComError(e);
  } catch (const std::bad_alloc&) {
    // This clause sits ahead of std::exception, from which bad_alloc derives, so running out of
    // memory shows the standard out-of-memory text rather than what().
    return platform::standard_wide_text(platform::run_time_error::out_of_memory);
  } catch (const std::exception& e) {
    return platform::text::utf8_to_wide(e.what());
  } catch (...) {
    return L"Unknown error";
  }
}

}  // namespace shapegen
