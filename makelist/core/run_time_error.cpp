/*
 * Turns the exception being handled into a number and a description. Rethrowing it inside
 * describe_current_error picks the branch by its type. A COM error becomes its run-time
 * counterpart when one exists, else the database's own number and message.
 */
#include "makelist/core/run_time_error.h"

#include <new>

#include "platform/com/com_error.h"
#include "platform/db/errors.h"
#include "platform/text/text.h"

namespace makelist {
namespace {

error_info described(platform::run_time_error error) {
  return {static_cast<std::int32_t>(error), platform::standard_wide_text(error)};
}

error_info describe_com_error(const platform::_com_error& error) {
  // An automation error code that has a run-time counterpart is reported as that error.
  if (const auto converted = platform::run_time_error_of_automation(error.Error())) return described(*converted);
  std::wstring description = error.Description().value_or(L"");
  // Without a description, the COM message text is used, converted from the ANSI code page.
  if (description.empty()) description = platform::text::ansi_to_wide(error.ErrorMessage());
  // A nonzero database error number is preferred over the COM error code.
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
    return described(platform::run_time_error::out_of_memory);
  } catch (const std::exception& error) {
    return {static_cast<std::int32_t>(platform::run_time_error::internal_error),
            platform::text::utf8_to_wide(error.what())};
  } catch (...) {
    return described(platform::run_time_error::internal_error);
  }
}

}  // namespace makelist
