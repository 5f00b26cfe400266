#pragma once
// The implementation side of reference-counted interfaces: a class derives from object<Self,
// Interfaces...> and gets AddRef, Release and QueryInterface for the listed interfaces and every
// interface they derive from. Objects are made by make_object, which hands out the first reference.
//
//   class tool final : public platform::com::object<tool, ITool> { ... };
//   com_ptr<ITool> t = platform::com::make_object<tool>(...);
//
// An object whose interfaces derive from IDispatch also gets Invoke and invoke_member: its
// late-bound members are the rows that `static std::span<const dispatch_member<Self>>
// late_bound_members()` gives, when the class declares that function; without it every name is
// unknown and no dispatch identifier is found.
#include <atomic>
#include <cstdint>
#include <type_traits>

#include "platform/com/dispatch.h"
#include "platform/com/unknown.h"

namespace platform::com {

// Live objects and server locks of the library this code is linked into. A server library may be
// unloaded only when both are zero (DllCanUnloadNow).
std::int64_t module_usage() noexcept;
void add_module_usage(std::int64_t change) noexcept;

namespace details {
// The pointer to interface `I` or one of its bases whose identifier is `iid`, or null. A class
// that implements part of an interface for several objects (a mixin derived from the interface)
// names it as `implements`, and stands for it here.
template <class i_type>
void* find_in_chain(i_type* self, const IID& iid) {
  if constexpr (requires { typename i_type::implements; }) return find_in_chain<typename i_type::implements>(self, iid);
  else if (i_type::iid == iid) return self;
  else if constexpr (!std::is_void_v<typename i_type::interface_base>)
    return find_in_chain<typename i_type::interface_base>(self, iid);
  else return nullptr;
}
}  // namespace details

template <class self_type, class... interface_types>
class object : public interface_types... {
  static_assert(sizeof...(interface_types) > 0, "an object offers at least one interface");

 public:
  // The first listed interface answers for IUnknown, which makes the object's identity.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    void* found = nullptr;
    ((found = found ? found
                    : details::find_in_chain<interface_types>(
                          static_cast<interface_types*>(static_cast<self_type*>(this)), iid)),
     ...);
    *out = found;
    if (!found) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // Overrides IDispatch::Invoke when one of the interfaces has it.
  _variant_t Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) {
    if constexpr (requires { self_type::late_bound_members(); })
      return dispatch_by_name<self_type>(*static_cast<self_type*>(this), self_type::late_bound_members(), name, kind,
                                         arguments);
    else details::throw_dispatch_error(DISP_E_UNKNOWNNAME, name);
  }
  _variant_t invoke_member(DISPID member, invoke_kind kind, std::span<const _variant_t> arguments) {
    if constexpr (requires { self_type::late_bound_members(); })
      return dispatch_by_id<self_type>(*static_cast<self_type*>(this), self_type::late_bound_members(), member, kind,
                                       arguments);
    else details::throw_no_member(member);
  }
  std::uint32_t AddRef() override { return ++references_; }
  std::uint32_t Release() override {
    const std::uint32_t left = --references_;
    if (left == 0) delete static_cast<self_type*>(this);
    return left;
  }

 protected:
  object() noexcept { add_module_usage(1); }
  virtual ~object() { add_module_usage(-1); }
  object(const object&) = delete;
  object& operator=(const object&) = delete;

 private:
  std::atomic<std::uint32_t> references_{0};
};

// A new object of class T, held by a com_ptr of the class itself, which converts to any interface
// the class derives from.
template <class t_type, class... arg_types>
com_ptr<t_type> make_object(arg_types&&... arguments) {
  return com_ptr<t_type>(new t_type(std::forward<arg_types>(arguments)...));
}

}  // namespace platform::com
