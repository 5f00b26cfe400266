#include "platform/com/events.h"

#include "platform/com/com_error.h"
#include "platform/text/text.h"

namespace platform::com {

event_failure failure_of(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const _com_error& e) {
    return {e.Error(), description_of(e)};
  } catch (const std::exception& e) {
    return {E_FAIL, text::utf8_to_wide(e.what())};
  } catch (...) {
    return {E_FAIL, L"unknown failure"};
  }
}

}  // namespace platform::com
