#include "host/model/custom_properties.h"

#include <array>

#include "host/model/errors.h"

namespace host::model {
namespace {

using platform::com::argument;
using platform::com::dispatch_member;
using platform::com::invoke_kind;
using platform::com::object_variant;

platform::VARTYPE vartype_of(long type) {
  switch (type) {
    case property_long: return platform::VT_I4;
    case property_double: return platform::VT_R8;
    case property_text: return platform::VT_BSTR;
    default: return platform::VT_EMPTY;
  }
}

bool known_type(long type) { return vartype_of(type) != platform::VT_EMPTY || type == property_group; }

// The value in the property's type; an empty value gives 0 or the empty text.
_variant_t typed_value(long type, const _variant_t& value) {
  if (type == property_group) {
    if (!value.is_empty()) fail(platform::E_INVALIDARG, L"A property group holds no value.");
    return {};
  }
  if (value.is_empty()) return type == property_text ? _variant_t(L"") : _variant_t(0).converted(vartype_of(type));
  return value.converted(vartype_of(type));
}

}  // namespace

property_list::property_list() : list_([](ICustomProperty& p) { return p.Name(); }) {}

com_ptr<ICustomProperty> property_list::add(const std::wstring& name, const std::wstring& caption, long type,
                                            const _variant_t& value) {
  if (name.empty()) fail(platform::E_INVALIDARG, L"A custom property needs a name.");
  if (list_.find_key(name)) fail(platform::E_INVALIDARG, L"A custom property named " + name + L" exists already.");
  com_ptr<ICustomProperty> property = platform::com::make_object<custom_property>(name, caption, type, value);
  list_.add(property);
  return property;
}

custom_property::custom_property(std::wstring name, std::wstring caption, long type, const _variant_t& value)
    : name_(std::move(name)), caption_is_name_(caption == name_), type_(type) {
  if (!caption_is_name_) caption_ = std::move(caption);
  if (!known_type(type)) fail(platform::E_INVALIDARG, L"Unknown custom property type " + std::to_wstring(type) + L".");
  value_ = typed_value(type, value);
}

HRESULT custom_property::QueryInterface(const IID& iid, void** out) {
  if (iid == ICustomProperties::iid && type_ != property_group) {
    if (out) *out = nullptr;
    return platform::E_NOINTERFACE;
  }
  return object::QueryInterface(iid, out);
}

void custom_property::Value(const _variant_t& value) { value_ = typed_value(type_, value); }

com_ptr<ICustomProperties> custom_property::Properties() {
  if (type_ != property_group) fail(platform::E_NOINTERFACE, L"The custom property " + name_ + L" is no group.");
  return com_ptr<ICustomProperties>(this);
}

property_list& custom_property::group() {
  if (type_ != property_group) fail(platform::E_NOINTERFACE, L"The custom property " + name_ + L" is no group.");
  return children_;
}

_variant_t custom_property::Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) {
  static constexpr std::array<dispatch_member<custom_property>, 5> members{{
      {L"Name", invoke_kind::call, 0, 0,
       [](custom_property& p, int, std::span<const _variant_t>) { return _variant_t(p.Name()); }},
      {L"Type", invoke_kind::call, 0, 0,
       [](custom_property& p, int, std::span<const _variant_t>) { return _variant_t::of_i4(p.Type()); }},
      {L"Value", invoke_kind::call, 0, 0,
       [](custom_property& p, int, std::span<const _variant_t>) { return p.Value(); }},
      {L"Value", invoke_kind::put, 1, 1,
       [](custom_property& p, int, std::span<const _variant_t> a) {
         p.Value(argument(a, 0));
         return _variant_t();
       }},
      {L"Caption", invoke_kind::call, 0, 0,
       [](custom_property& p, int, std::span<const _variant_t>) { return _variant_t(p.Caption()); }},
  }};
  if (type_ == property_group) {
    try {
      return invoke_property_list(*this, name, kind, arguments);
    } catch (const platform::_com_error& e) {
      if (e.Error() != platform::DISP_E_UNKNOWNNAME) throw;
    }
  }
  return platform::com::dispatch_by_name<custom_property>(*this, members, name, kind, arguments);
}

_variant_t custom_properties::Invoke(std::wstring_view name, invoke_kind kind, std::span<const _variant_t> arguments) {
  return invoke_property_list(*this, name, kind, arguments);
}

_variant_t invoke_property_list(ICustomProperties& self, std::wstring_view name, invoke_kind kind,
                                std::span<const _variant_t> arguments) {
  static constexpr std::array<dispatch_member<ICustomProperties>, 4> members{{
      {L"Count", invoke_kind::call, 0, 0,
       [](ICustomProperties& s, int, std::span<const _variant_t>) { return _variant_t::of_i4(s.Count()); }},
      {L"Item", invoke_kind::call, 1, 1,
       [](ICustomProperties& s, int, std::span<const _variant_t> a) { return object_variant(s.Item(argument(a, 0))); }},
      {L"Add", invoke_kind::call, 3, 4,
       [](ICustomProperties& s, int, std::span<const _variant_t> a) {
         const _variant_t value = a.size() > 3 ? a[3] : _variant_t();
         return object_variant(
             s.Add(argument(a, 0).to_text(), argument(a, 1).to_text(), argument(a, 2).to_int(), value));
       }},
      {L"Remove", invoke_kind::call, 1, 1,
       [](ICustomProperties& s, int, std::span<const _variant_t> a) {
         s.Remove(argument(a, 0));
         return _variant_t();
       }},
  }};
  return platform::com::dispatch_by_name<ICustomProperties>(self, members, name, kind, arguments);
}

}  // namespace host::model
