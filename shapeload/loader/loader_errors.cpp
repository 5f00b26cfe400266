#include "shapeload/loader/loader_errors.h"

#include <stdexcept>

#include "platform/com/com_error.h"
#include "platform/system/run_time_errors.h"
#include "platform/text/text.h"
#include "shapeload/dxf/dxf_error.h"

namespace shapeload {
namespace {

constexpr wchar_t kSource[] = L"QMEspritGetShape";

}  // namespace

std::int32_t ErrorNumber(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const DxfError& e) {
    return static_cast<std::int32_t>(e.Number());
  } catch (const platform::_com_error& e) {
    // A run-time error that left a COM method keeps its own number, as a client reads it.
    return platform::run_time_error_number(e.Error()).value_or(e.Error());
  } catch (...) {
    return static_cast<std::int32_t>(platform::E_FAIL);
  }
}

std::wstring ErrorDescription(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::_com_error& e) {
    return platform::com::description_of(e);
  } catch (const std::exception& e) {
    return platform::text::utf8_to_wide(e.what());
  } catch (...) {
    return L"Unknown error";
  }
}

void RethrowAsComError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const platform::_com_error&) {
    throw;
  } catch (const DxfError& e) {
    throw platform::_com_error(platform::run_time_error_hresult(e.Number()), kSource, ErrorDescription(error));
  } catch (...) {
    throw platform::_com_error(platform::E_FAIL, kSource, ErrorDescription(error));
  }
}

}  // namespace shapeload
