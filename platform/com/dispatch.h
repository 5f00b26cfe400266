#pragma once
// Late binding: calling a member of an object by its name at run time, with the arguments and the
// result as variants, as a client of an automation object does when it does not know the
// object's interface. Names compare without regard to case; an unknown name fails with
// DISP_E_UNKNOWNNAME, a member called with too few or too many arguments with
// DISP_E_BADPARAMCOUNT, a property put on a member that cannot be put with DISP_E_MEMBERNOTFOUND.
//
// An object implements Invoke with a table of its late-bound members (dispatch_member rows), one
// row per name, read top to bottom like the object's documentation.
//
// Two members are also reached without a name, by their fixed dispatch identifiers: a
// collection's default member (DISPID_VALUE, what `collection(3)` calls) and its enumerator
// (DISPID_NEWENUM, what a client's `for each` asks for). A row names its identifier when it has one.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace platform::com {

// A call gets a property or runs a method (a late-bound client cannot tell the two apart); a put
// sets a property, its value being the last argument.
enum class invoke_kind { call, put };

using DISPID = std::int32_t;
inline constexpr DISPID DISPID_UNKNOWN = -1;  // a member reached by its name only
inline constexpr DISPID DISPID_VALUE = 0;     // the default member
inline constexpr DISPID DISPID_NEWENUM = -4;  // the enumerator (platform/com/enumerator.h)

struct IDispatch : IUnknown {
  QM_INTERFACE(IDispatch, IUnknown, "{00020400-0000-0000-C000-000000000046}");

  virtual _variant_t Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) = 0;
  // The member with a fixed dispatch identifier; DISP_E_MEMBERNOTFOUND when the object has none.
  virtual _variant_t invoke_member(DISPID member, invoke_kind kind, std::span<const _variant_t> arguments) = 0;
};

// --- Clients ------------------------------------------------------------------------------------
// object.name(arguments...) and object.name(arguments...) = value.
_variant_t invoke(IDispatch* object, std::wstring_view name, std::initializer_list<_variant_t> arguments = {});
void invoke_put(IDispatch* object, std::wstring_view name, std::initializer_list<_variant_t> arguments_and_value);
// The same on the object a variant holds, for chains of late-bound calls
// (menu_bar.Item(3).Item(17).SubMenu).
_variant_t invoke(const _variant_t& object, std::wstring_view name, std::initializer_list<_variant_t> arguments = {});
// object(arguments...) with the member's dispatch identifier: DISPID_VALUE for the default member.
_variant_t invoke_member(IDispatch* object, DISPID member, std::initializer_list<_variant_t> arguments = {});

// An object as a variant: VT_DISPATCH when the interface can be called late, else VT_UNKNOWN.
template <class i_type>
_variant_t object_variant(const com_ptr<i_type>& object) {
  return _variant_t(com_ptr<IUnknown>(object), std::is_base_of_v<IDispatch, i_type> ? VT_DISPATCH : VT_UNKNOWN);
}
// The object a variant holds, as interface I: null for Nothing (an empty object variant, VT_EMPTY
// or VT_NULL); DISP_E_TYPEMISMATCH for a value that is no object, E_NOINTERFACE for an object
// without I.
template <class i_type>
com_ptr<i_type> variant_object(const _variant_t& value) {
  if (value.is_empty() || value.is_null()) return {};
  return com_cast<i_type>(value.object());
}

// --- Objects ------------------------------------------------------------------------------------
// One late-bound member. A row with a number range answers every name made of the prefix and a
// whole number in the range ("CustomSetting" 1 to 20 answers "CustomSetting7", with number 7);
// a row without one answers its name alone, with number 0. A row with a dispatch identifier also
// answers that identifier.
template <class t_type>
struct dispatch_member {
  std::wstring_view name;
  invoke_kind kind;
  std::size_t min_arguments;
  std::size_t max_arguments;  // a put counts its value
  _variant_t (*run)(t_type& self, int number, std::span<const _variant_t> arguments);
  int first_number = 0;
  int last_number = 0;
  DISPID dispatch_id = DISPID_UNKNOWN;
};

namespace details {
// The number a row answers `name` with, or -1 when it does not answer it.
int match_member_name(std::wstring_view row_name, int first, int last, std::wstring_view name);
[[noreturn]] void throw_dispatch_error(HRESULT hr, std::wstring_view name);
// DISP_E_MEMBERNOTFOUND for a dispatch identifier that names no member of the kind called.
[[noreturn]] void throw_no_member(DISPID member);

// The row's member, called by `called` (the name or the member's own name).
template <class t_type>
_variant_t run_member(t_type& self, const dispatch_member<t_type>& row, int number,
                      std::span<const _variant_t> arguments, std::wstring_view called) {
  if (arguments.size() < row.min_arguments || arguments.size() > row.max_arguments)
    throw_dispatch_error(DISP_E_BADPARAMCOUNT, called);
  return row.run(self, number, arguments);
}
}  // namespace details

template <class t_type>
_variant_t dispatch_by_name(t_type& self, std::span<const dispatch_member<t_type>> members, std::wstring_view name,
                            invoke_kind kind, std::span<const _variant_t> arguments) {
  bool name_known = false;
  for (const auto& row : members) {
    const int number = details::match_member_name(row.name, row.first_number, row.last_number, name);
    if (number < 0) continue;
    name_known = true;
    if (row.kind == kind) return details::run_member(self, row, number, arguments, name);
  }
  details::throw_dispatch_error(name_known ? DISP_E_MEMBERNOTFOUND : DISP_E_UNKNOWNNAME, name);
}

template <class t_type>
_variant_t dispatch_by_id(t_type& self, std::span<const dispatch_member<t_type>> members, DISPID member,
                          invoke_kind kind, std::span<const _variant_t> arguments) {
  if (member != DISPID_UNKNOWN)
    for (const auto& row : members)
      if (row.dispatch_id == member && row.kind == kind)
        return details::run_member(self, row, row.first_number, arguments, row.name);
  details::throw_no_member(member);
}

// The argument at `index`; DISP_E_PARAMNOTFOUND when the call has fewer.
const _variant_t& argument(std::span<const _variant_t> arguments, std::size_t index);

}  // namespace platform::com
