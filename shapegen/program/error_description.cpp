#include "shapegen/program/error_description.h"

#include <exception>
#include <new>

#include "platform/com/com_error.h"
#include "platform/text/text.h"
#include "shapegen/geometry/run_time_error.h"

namespace shapegen {
namespace {

std::wstring Wide(const std::string& utf8) { return platform::text::utf8_to_wide(utf8); }

std::wstring DescribeComError(const platform::_com_error& e) {
  switch (e.Error()) {
    case platform::DISP_E_TYPEMISMATCH: return Wide(RunTimeError::TypeMismatch().Description());
    case platform::DISP_E_OVERFLOW: return Wide(RunTimeError::Overflow().Description());
    case platform::DISP_E_DIVBYZERO: return Wide(RunTimeError::DivisionByZero().Description());
    default: break;
  }
  if (e.Description() && !e.Description()->empty()) return *e.Description();
  return Wide(e.ErrorMessage());
}

}  // namespace

std::wstring DescribeCurrentError() {
  try {
    throw;
  } catch (const RunTimeError& e) {
    return Wide(e.Description());
  } catch (const platform::_com_error& e) {
    return DescribeComError(e);
  } catch (const std::bad_alloc&) {
    return L"Out of memory";
  } catch (const std::exception& e) {
    return Wide(e.what());
  } catch (...) {
    return L"Unknown error";
  }
}

}  // namespace shapegen
