#pragma once
// The interface of the small server library the activation tests load: a counter.
#include "platform/com/dispatch.h"

namespace platform::com::testing {

inline constexpr CLSID counter_clsid = guid("{7D1B2C3E-0A4F-4E5B-9C6D-1E2F3A4B5C6D}");
inline constexpr CLSID unregistered_clsid = guid("{7D1B2C3E-0A4F-4E5B-9C6D-1E2F3A4B5C6E}");
inline constexpr wchar_t counter_prog_id[] = L"QMTest.Counter";

struct ICounter : IDispatch {
  QM_INTERFACE(ICounter, IDispatch, "{7D1B2C3E-0A4F-4E5B-9C6D-1E2F3A4B5C70}");
  virtual long increment() = 0;
  virtual long Value() = 0;
};

// An interface the counter does not have.
struct IUnrelated : IUnknown {
  QM_INTERFACE(IUnrelated, IUnknown, "{7D1B2C3E-0A4F-4E5B-9C6D-1E2F3A4B5C71}");
};

}  // namespace platform::com::testing
