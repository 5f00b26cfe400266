#include "makelist/core/run_time_error.h"

#include <new>

#include "platform/com/com_error.h"
#include "platform/db/errors.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

error_info describe_com_error(const platform::_com_error& error) {
  switch (error.Error()) {
    case platform::DISP_E_TYPEMISMATCH: return {13, L"Type mismatch"};
    case platform::DISP_E_OVERFLOW: return {6, L"Overflow"};
    default: break;
  }
  std::wstring description = error.Description().value_or(L"");
  if (description.empty()) description = platform::text::ansi_to_wide(error.ErrorMessage());
  const int jet_number = platform::db::dao_error_number(error);
  return {jet_number != 0 ? jet_number : static_cast<std::int32_t>(error.Error()), description};
}

}  // namespace

error_info describe_current_error() {
  try {
    throw;
  } catch (const run_time_error& error) {
    return {error.number(), error.description()};
  } catch (const platform::_com_error& error) {
    return describe_com_error(error);
  } catch (const std::bad_alloc&) {
    return {7, L"Out of memory"};
  } catch (const std::exception& error) {
    return {51, platform::text::utf8_to_wide(error.what())};
  } catch (...) {
    return {51, L"Internal error"};
  }
}

}  // namespace makelist
