#include "shapeload/loader/loader_errors.h"

#include <stdexcept>

#include "platform/com/com_error.h"
#include "platform/com/exception_description.h"
#include "platform/system/run_time_errors.h"
#include "shapeload/dxf/dxf_error.h"

namespace shapeload {
namespace {

constexpr wchar_t source[] = L"QMEspritGetShape";

}  // namespace

std::int32_t error_number(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const dxf_error& e) {
    return static_cast<std::int32_t>(e.number());
  } catch (const platform::_com_error& e) {
    // A run-time error that left a COM method keeps its own number, as a client reads it.
    return platform::run_time_error_number(e.Error()).value_or(e.Error());
  } catch (...) {
    return static_cast<std::int32_t>(platform::E_FAIL);
  }
}

std::wstring error_description(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::_com_error& e) {
    // A COM server passes a COM error on as it came, so it reads as its object worded it.
    return platform::com::description_of(e);
  } catch (...) {
    return platform::com::describe_exception(error).text;
  }
}

void rethrow_as_com_error(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::_com_error&) {
    throw;
  } catch (const dxf_error& e) {
    throw platform::_com_error(platform::run_time_error_hresult(e.number()), source, error_description(error));
  } catch (...) {
    throw platform::_com_error(platform::E_FAIL, source, error_description(error));
  }
}

}  // namespace shapeload
