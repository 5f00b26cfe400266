#pragma once
// How the loader's errors leave it and how its messages name them. Inside the library the DXF
// classes raise dxf_error and the host raises _com_error; a COM method of the library fails only
// with _com_error, as a COM server's methods do.
#include <cstdint>
#include <exception>
#include <string>

namespace shapeload {

// The number a message or a list shows for an error: a run-time error's own number (53 for a
// missing file ...), a COM error's HRESULT, E_FAIL for anything else.
std::int32_t error_number(const std::exception_ptr& error);
std::wstring error_description(const std::exception_ptr& error);

// Rethrows the error as the _com_error a COM method fails with: a DXF class's error as the
// HRESULT of that run-time error (0x800A0000 + its number) with its text; a _com_error unchanged.
[[noreturn]] void rethrow_as_com_error(const std::exception_ptr& error);

// Runs the body of a COM method of the library.
template <class body_type>
auto at_com_boundary(body_type&& body) -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    rethrow_as_com_error(std::current_exception());
  }
}

}  // namespace shapeload
