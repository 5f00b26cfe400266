#pragma once
// What every interface header of the CAM host shares. The host's interfaces are the object model
// of the CAM system that the shape loader and the add-in program against; these headers are the
// only part of host/ they may include, as a type library would be for a COM client.
//
// Conventions of all host interfaces:
// - Objects are reference counted (platform/com/unknown.h) and reached through com_ptr.
// - A failing call throws platform::_com_error (HRESULT and description), as the compiler's
//   wrappers of a type library do; a member that "gives nothing" returns a null com_ptr.
// - Collections count from 1; Item and Remove take a position or, where the items have names, a
//   name (platform/com/collection.h). A position or name that names nothing fails with
//   DISP_E_BADINDEX.
// - Events go to sinks advised with Advise and taken back with Unadvise (platform/com/events.h);
//   a sink's members do nothing unless overridden.
// - Every object can also be called late, by name (platform/com/dispatch.h), wherever the members
//   are documented as "late-bound".
#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/events.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace host {

using platform::_com_error;
using platform::_variant_t;
using platform::HRESULT;
using platform::com::CLSID;
using platform::com::com_ptr;
using platform::com::cookie;
using platform::com::IDispatch;
using platform::com::IID;
using platform::com::IUnknown;

// A colour as a 32-bit value: red in the lowest byte, then green, then blue.
constexpr long rgb(int red, int green, int blue) {
  return static_cast<long>(red & 0xFF) | (static_cast<long>(green & 0xFF) << 8) |
         (static_cast<long>(blue & 0xFF) << 16);
}

// A read-only collection of T counting from 1 (the stations of a turret, the operations of a
// document ...). T names the collection's identifier as `items_iid`.
template <class t_type>
struct IItems : IDispatch {
 protected:
  ~IItems() = default;

 public:
  using interface_base = IDispatch;
  static constexpr IID iid = t_type::items_iid;

  virtual long Count() = 0;
  virtual com_ptr<t_type> Item(const _variant_t& index) = 0;
};

}  // namespace host
