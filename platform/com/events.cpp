#include "platform/com/events.h"

#include "platform/com/caught_exception.h"
#include "platform/com/com_error.h"
#include "platform/text/text.h"

namespace platform::com {
namespace {

// A sink's failure as the code that raised the event receives it.
struct event_wording {
  event_failure operator()(const _com_error& error) const { return {error.Error(), description_of(error)}; }
  event_failure operator()(const std::exception& error) const { return {E_FAIL, text::utf8_to_wide(error.what())}; }
  event_failure operator()(unknown_exception) const { return {E_FAIL, L"unknown failure"}; }
};

}  // namespace

event_failure failure_of(const std::exception_ptr& error) { return word_exception(error, event_wording{}); }

}  // namespace platform::com
