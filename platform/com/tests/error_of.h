#pragma once
// The HRESULT a call fails with, for tables of failing calls; S_OK when it does not fail.
#include "platform/com/com_error.h"

namespace platform::com::testing {

inline HRESULT error_of(auto&& call) {
  try {
    call();
  } catch (const _com_error& e) {
    return e.Error();
  }
  return S_OK;
}

}  // namespace platform::com::testing
