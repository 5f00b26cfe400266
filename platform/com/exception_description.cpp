#include "platform/com/exception_description.h"

#include <new>

#include "platform/com/com_error.h"
#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"

namespace platform::com {
namespace {

exception_description described(run_time_error error) {
  return {static_cast<std::int32_t>(error), standard_wide_text(error)};
}

exception_description described(const _com_error& error) {
  if (const auto converted = run_time_error_of_automation(error.Error())) return described(*converted);
  const std::wstring& description = error.Description().value_or(L"");
  return {run_time_error_number(error.Error()).value_or(error.Error()),
          description.empty() ? error_message(error) : description};
}

}  // namespace

exception_description describe_exception(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const run_time_exception& e) {
    return {e.number(), e.description()};
  } catch (const _com_error& e) {
    return described(e);
  } catch (const std::bad_alloc&) {
    return described(run_time_error::out_of_memory);
  } catch (const std::exception& e) {
    return {static_cast<std::int32_t>(run_time_error::internal_error), text::utf8_to_wide(e.what())};
  } catch (...) {
    return described(run_time_error::internal_error);
  }
}

exception_description describe_current_exception() { return describe_exception(std::current_exception()); }

}  // namespace platform::com
