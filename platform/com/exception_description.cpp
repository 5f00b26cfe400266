/*
 * Turns any caught exception into a run-time error number and text by handing word_exception a
 * visitor with one overload per exception kind. describe_current_exception applies it to the
 * exception being handled.
 */
#include "platform/com/exception_description.h"

#include "platform/com/caught_exception.h"
#include "platform/com/com_error.h"
#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"

namespace platform::com {
namespace {

exception_description described(run_time_error error) {
  return {static_cast<std::int32_t>(error), standard_wide_text(error)};
}

// A caught exception as a run-time error reads.
struct run_time_wording {
  exception_description operator()(const run_time_exception& error) const {
    return {error.number(), error.description()};
  }
  exception_description operator()(const _com_error& error) const {
    // A failed automation conversion is checked first, so it reads as its standard run-time error
    // whatever description the object left.
    if (const auto converted = run_time_error_of_automation(error.Error())) return described(*converted);
    const std::wstring& description = error.Description().value_or(L"");
    // Unlike description_of, an absent and an empty description both fall back to the system text.
    return {run_time_error_number(error.Error()).value_or(error.Error()),
            description.empty() ? error_message(error) : description};
  }
  exception_description operator()(const std::bad_alloc&) const { return described(run_time_error::out_of_memory); }
  exception_description operator()(const std::exception& error) const {
    return {static_cast<std::int32_t>(run_time_error::internal_error), text::utf8_to_wide(error.what())};
  }
  exception_description operator()(unknown_exception) const { return described(run_time_error::internal_error); }
};

}  // namespace

exception_description describe_exception(const std::exception_ptr& error) {
  return word_exception(error, run_time_wording{});
}

exception_description describe_current_exception() { return describe_exception(std::current_exception()); }

}  // namespace platform::com
