#pragma once
// How the loader's errors leave it and how its messages name them. Inside the library the DXF
// classes raise DxfError and the host raises _com_error; a COM method of the library fails only
// with _com_error, as a COM server's methods do.
#include <cstdint>
#include <exception>
#include <string>

namespace shapeload {

// The number a message or a list shows for an error: a run-time error's own number (53 for a
// missing file ...), a COM error's HRESULT, E_FAIL for anything else.
std::int32_t ErrorNumber(const std::exception_ptr& error);
std::wstring ErrorDescription(const std::exception_ptr& error);

// Rethrows the error as the _com_error a COM method fails with: a DXF class's error as the
// HRESULT of that run-time error (0x800A0000 + its number) with its text; a _com_error unchanged.
[[noreturn]] void RethrowAsComError(const std::exception_ptr& error);

// Runs the body of a COM method of the library.
template <class Body>
auto AtComBoundary(Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (...) {
    RethrowAsComError(std::current_exception());
  }
}

}  // namespace shapeload
