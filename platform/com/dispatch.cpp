/*
 * Client calls check for a null object and then forward to the object's own Invoke or
 * invoke_member, with the initializer list wrapped as a span. A null object fails with E_POINTER
 * and "Object variable not set" before any call is made. The details functions match names and
 * raise errors for the dispatch tables in the header.
 */
#include "platform/com/dispatch.h"

#include <string>

#include "platform/text/text.h"

namespace platform::com {

_variant_t invoke(IDispatch* object, std::wstring_view name, std::initializer_list<_variant_t> arguments) {
  if (!object) throw _com_error(E_POINTER, std::nullopt, L"Object variable not set");
  return object->Invoke(name, invoke_kind::call, std::span<const _variant_t>(arguments.begin(), arguments.size()));
}

void invoke_put(IDispatch* object, std::wstring_view name, std::initializer_list<_variant_t> arguments_and_value) {
  if (!object) throw _com_error(E_POINTER, std::nullopt, L"Object variable not set");
  object->Invoke(name, invoke_kind::put,
                 std::span<const _variant_t>(arguments_and_value.begin(), arguments_and_value.size()));
}

// Goes through variant_object, so a variant holding Nothing comes back null and fails with
// E_POINTER in the other overload.
_variant_t invoke(const _variant_t& object, std::wstring_view name, std::initializer_list<_variant_t> arguments) {
  return invoke(variant_object<IDispatch>(object).get(), name, arguments);
}

_variant_t invoke_member(IDispatch* object, DISPID member, std::initializer_list<_variant_t> arguments) {
  if (!object) throw _com_error(E_POINTER, std::nullopt, L"Object variable not set");
  return object->invoke_member(member, invoke_kind::call,
                               std::span<const _variant_t>(arguments.begin(), arguments.size()));
}

const _variant_t& argument(std::span<const _variant_t> arguments, std::size_t index) {
  if (index >= arguments.size()) throw _com_error(DISP_E_PARAMNOTFOUND);
  return arguments[index];
}

namespace details {

int match_member_name(std::wstring_view row_name, int first, int last, std::wstring_view name) {
  // A 0-to-0 range marks a plain name, which must match whole, ignoring case.
  if (first == 0 && last == 0) return text::iequals(row_name, name) ? 0 : -1;
  // The name must be longer than the prefix, so "CustomSetting" alone does not match a numbered
  // row.
  if (name.size() <= row_name.size() || !text::iequals(name.substr(0, row_name.size()), row_name)) return -1;
  const std::wstring_view digits = name.substr(row_name.size());
  // At most nine digits keeps the number below 10^9, inside int. A leading zero is refused so each
  // number has one spelling: "CustomSetting07" fails while "CustomSetting7" gives 7.
  if (digits.size() > 9 || digits.front() == L'0') return -1;
  int number = 0;
  for (wchar_t c : digits) {
    if (c < L'0' || c > L'9') return -1;
    number = number * 10 + (c - L'0');
  }
  return number >= first && number <= last ? number : -1;
}

void throw_dispatch_error(HRESULT hr, std::wstring_view name) {
  // Any HRESULT other than the two named reads as a misuse, which covers DISP_E_MEMBERNOTFOUND
  // from dispatch_by_name.
  const wchar_t* what = hr == DISP_E_UNKNOWNNAME     ? L"Unknown name: "
                        : hr == DISP_E_BADPARAMCOUNT ? L"Wrong number of arguments for "
                                                     : L"Member cannot be used this way: ";
  throw _com_error(hr, std::nullopt, std::wstring(what) + std::wstring(name));
}

void throw_no_member(DISPID member) {
  throw _com_error(DISP_E_MEMBERNOTFOUND, std::nullopt,
                   L"No member with the dispatch identifier " + std::to_wstring(member));
}

}  // namespace details
}  // namespace platform::com
