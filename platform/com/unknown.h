#pragma once
// Reference-counted interfaces, decided once for every object that crosses a library boundary:
// an interface is an abstract class derived from IUnknown, carrying its own identifier; the object
// counts its references itself (AddRef, Release) and QueryInterface hands out its other interfaces
// by identifier, so a cast works the same in every library, whatever the compiler's type
// information says. Clients hold interfaces through com_ptr, which counts for them.
//
//   struct ITool : platform::com::IDispatch {
//     QM_INTERFACE(ITool, IDispatch, "{CEBCFC53-F992-4CD6-946F-C2E6ED9FEC91}");
//     virtual std::wstring ToolID() = 0;
//   };
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/com/com_error.h"
#include "platform/com/guid.h"
#include "platform/system/error_codes.h"

namespace platform::com {

// Names the interface's identifier and the interface it derives from, and keeps `delete` through
// an interface pointer from compiling: objects end by Release only.
#define QM_INTERFACE(name, base_interface, id_text) \
 protected:                                         \
  ~name() = default;                                \
                                                    \
 public:                                            \
  using interface_base = base_interface;            \
  static constexpr ::platform::com::IID iid = ::platform::com::guid(id_text)

struct IUnknown {
  using interface_base = void;
  static constexpr IID iid = guid("{00000000-0000-0000-C000-000000000046}");

  // S_OK with an added reference in *object, or E_NOINTERFACE with *object null.
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

// Holds one reference to an interface: copying adds one, destruction releases it.
template <class t_type>
class com_ptr {
 public:
  using element_type = t_type;

  com_ptr() noexcept = default;
  com_ptr(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)
  // Adds a reference of its own; the caller keeps its reference.
  explicit com_ptr(t_type* pointer) noexcept : p_(pointer) {
    if (p_) p_->AddRef();
  }
  // Takes over a reference the caller owned (from QueryInterface or a factory).
  static com_ptr adopt(t_type* pointer) noexcept {
    com_ptr result;
    result.p_ = pointer;
    return result;
  }

  com_ptr(const com_ptr& other) noexcept : com_ptr(other.p_) {}
  com_ptr(com_ptr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class u_type>
  requires std::is_convertible_v<u_type*, t_type*> com_ptr(const com_ptr<u_type>& other)
  noexcept : com_ptr(static_cast<t_type*>(other.get())) {}  // NOLINT
  template <class u_type>
  requires std::is_convertible_v<u_type*, t_type*> com_ptr(com_ptr<u_type>&& other)
  noexcept : p_(other.detach()) {}  // NOLINT

  com_ptr& operator=(com_ptr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~com_ptr() { reset(); }

  void reset() noexcept {
    if (t_type* old = std::exchange(p_, nullptr)) old->Release();
  }
  // Gives up the reference without releasing it.
  t_type* detach() noexcept { return std::exchange(p_, nullptr); }

  t_type* get() const noexcept { return p_; }
  t_type* operator->() const noexcept { return p_; }
  t_type& operator*() const noexcept { return *p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

  // The object's interface U, or null when the object has none (or this is null).
  template <class u_type>
  com_ptr<u_type> query() const noexcept {
    void* out = nullptr;
    if (!p_ || failed(p_->QueryInterface(u_type::iid, &out))) return {};
    return com_ptr<u_type>::adopt(static_cast<u_type*>(out));
  }

  friend bool operator==(const com_ptr& a, const com_ptr& b) noexcept { return a.p_ == b.p_; }
  friend bool operator==(const com_ptr& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

 private:
  t_type* p_ = nullptr;
};

// The object's interface U; an object without it fails with E_NOINTERFACE, as a client's cast of
// an object to an interface it lacks does. A null pointer stays null.
template <class u_type, class t_type>
com_ptr<u_type> com_cast(const com_ptr<t_type>& object) {
  if (!object) return {};
  auto result = object.template query<u_type>();
  if (!result) throw _com_error(E_NOINTERFACE);
  return result;
}

// Whether two interface pointers belong to one object: the identity of an object is its IUnknown.
template <class a_type, class b_type>
bool same_object(const com_ptr<a_type>& a, const com_ptr<b_type>& b) {
  return a.template query<IUnknown>() == b.template query<IUnknown>();
}

}  // namespace platform::com
