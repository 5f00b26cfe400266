#include "platform/com/events.h"

#include "platform/text/text.h"

namespace platform::com {

event_failure failure_of(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const _com_error& e) {
    return {e.Error(), e.Description().value_or(text::utf8_to_wide(e.ErrorMessage()))};
  } catch (const std::exception& e) {
    return {E_FAIL, text::utf8_to_wide(e.what())};
  } catch (...) {
    return {E_FAIL, L"unknown failure"};
  }
}

}  // namespace platform::com
