/*
 * Implements the automation variant. Each constructor sets the tag vt_ and stores the value in the
 * field for its kind: integer_ for the integer types, VT_BOOL and VT_CY; real_ for VT_R4, VT_R8
 * and VT_DATE; and text_, bytes_ or object_ for the rest. The typed readers check the tag and
 * throw DISP_E_TYPEMISMATCH for any other kind. The to_* conversions return at once when the tag
 * already matches, and otherwise go through converted, which calls change_type and throws the
 * HRESULT it reports. Equality compares the tags first and then the field for that kind.
 */
#include "platform/com/variant.h"

#include <array>

namespace platform {
namespace {

// Shared by every reader that is handed the wrong kind of variant, so all of them fail with the
// same code.
[[noreturn]] void throw_type_mismatch() { throw _com_error(DISP_E_TYPEMISMATCH); }

// Tags whose value lives in integer_ as a plain integer. VT_BOOL is included, stored as -1 or 0.
// VT_CY also lives in integer_ but is left out, so integer() rejects currency and equality gives
// VT_CY its own case.
bool is_integer_type(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_BOOL: return true;
    default: return false;
  }
}

}  // namespace

// True is stored as VARIANT_TRUE (-1), so integer() on a true value gives -1, not 1.
_variant_t::_variant_t(bool value) noexcept : vt_(VT_BOOL), integer_(value ? VARIANT_TRUE : VARIANT_FALSE) {}
_variant_t::_variant_t(signed char value) noexcept : vt_(VT_I1), integer_(value) {}
_variant_t::_variant_t(unsigned char value) noexcept : vt_(VT_UI1), integer_(value) {}
_variant_t::_variant_t(short value) noexcept : vt_(VT_I2), integer_(value) {}
_variant_t::_variant_t(unsigned short value) noexcept : vt_(VT_UI2), integer_(value) {}
_variant_t::_variant_t(int value) noexcept : vt_(VT_INT), integer_(value) {}
_variant_t::_variant_t(unsigned int value) noexcept : vt_(VT_UINT), integer_(value) {}
_variant_t::_variant_t(long value) noexcept : vt_(VT_I8), integer_(value) {}
// A value above the int64 range is stored as its bit pattern: 18446744073709551615 sits in
// integer_ as -1. The VT_UI8 tag is what lets readers treat it as unsigned again.
_variant_t::_variant_t(unsigned long value) noexcept : vt_(VT_UI8), integer_(static_cast<std::int64_t>(value)) {}
_variant_t::_variant_t(long long value) noexcept : vt_(VT_I8), integer_(value) {}
_variant_t::_variant_t(unsigned long long value) noexcept : vt_(VT_UI8), integer_(static_cast<std::int64_t>(value)) {}
_variant_t::_variant_t(float value) noexcept : vt_(VT_R4), real_(value) {}
_variant_t::_variant_t(double value) noexcept : vt_(VT_R8), real_(value) {}
_variant_t::_variant_t(CY value) noexcept : vt_(VT_CY), integer_(value.int64) {}
// A null pointer becomes an empty text.
_variant_t::_variant_t(const wchar_t* text) : vt_(VT_BSTR), text_(text ? text : L"") {}
_variant_t::_variant_t(std::wstring text) noexcept : vt_(VT_BSTR), text_(std::move(text)) {}
_variant_t::_variant_t(std::wstring_view text) : vt_(VT_BSTR), text_(text) {}
_variant_t::_variant_t(std::vector<std::uint8_t> bytes) noexcept : vt_(VT_BYTES), bytes_(std::move(bytes)) {}

// The tag is set before the check, but a throw discards the half-built variant, and its object_
// member releases the reference it was given.
_variant_t::_variant_t(com::com_ptr<com::IUnknown> object, VARTYPE type) : vt_(type), object_(std::move(object)) {
  if (type != VT_DISPATCH && type != VT_UNKNOWN) throw _com_error(E_INVALIDARG);
}

// For VT_UI4 and VT_UINT the value goes through uint32 so it is zero-extended: -1 becomes
// 4294967295. VT_I4 and VT_INT keep the sign. Any other tag throws E_INVALIDARG before anything is
// built.
_variant_t _variant_t::of_i4(std::int32_t value, VARTYPE type) {
  if (type != VT_I4 && type != VT_INT && type != VT_UI4 && type != VT_UINT) throw _com_error(E_INVALIDARG);
  _variant_t v;
  v.vt_ = type;
  v.integer_ =
      (type == VT_UI4 || type == VT_UINT) ? static_cast<std::int64_t>(static_cast<std::uint32_t>(value)) : value;
  return v;
}

// A date is a double count of days, so it shares real_ with the real types.
_variant_t _variant_t::of_date(DATE value) noexcept {
  _variant_t v;
  v.vt_ = VT_DATE;
  v.real_ = value;
  return v;
}

// Only the tag changes; every field keeps its default.
_variant_t _variant_t::null() noexcept {
  _variant_t v;
  v.vt_ = VT_NULL;
  return v;
}

std::int64_t _variant_t::integer() const {
  if (!is_integer_type(vt_)) throw_type_mismatch();
  return integer_;
}

double _variant_t::real() const {
  if (vt_ != VT_R4 && vt_ != VT_R8 && vt_ != VT_DATE) throw_type_mismatch();
  return real_;
}

// Currency comes back as the scaled integer, wrapped in CY again.
CY _variant_t::currency() const {
  if (vt_ != VT_CY) throw_type_mismatch();
  return CY{integer_};
}

const std::wstring& _variant_t::text() const {
  if (vt_ != VT_BSTR) throw_type_mismatch();
  return text_;
}

const std::vector<std::uint8_t>& _variant_t::bytes() const {
  if (vt_ != VT_BYTES) throw_type_mismatch();
  return bytes_;
}

const com::com_ptr<com::IUnknown>& _variant_t::object() const {
  if (vt_ != VT_DISPATCH && vt_ != VT_UNKNOWN) throw_type_mismatch();
  return object_;
}

// converted runs before the assignment, so when it throws the variant keeps its old type and
// value.
void _variant_t::ChangeType(VARTYPE target) { *this = converted(target); }

// result starts empty, and change_type fills it only on success.
_variant_t _variant_t::converted(VARTYPE target) const {
  _variant_t result;
  if (const HRESULT hr = change_type(target, result); failed(hr)) throw _com_error(hr);
  return result;
}

// A variant already of the target type is read directly, with no conversion.
bool _variant_t::to_bool() const {
  if (vt_ == VT_BOOL) return integer_ != 0;
  return converted(VT_BOOL).integer_ != 0;
}
// Any value outside the int16 range has already failed inside change_type, so this narrowing cast
// cannot wrap.
std::int16_t _variant_t::to_i2() const { return static_cast<std::int16_t>(converted(VT_I2).integer_); }
// Only VT_INT takes the shortcut; VT_I4 and the other integer types still pass through conversion
// and its range check.
std::int32_t _variant_t::to_int() const {
  if (vt_ == VT_INT) return static_cast<std::int32_t>(integer_);
  return static_cast<std::int32_t>(converted(VT_INT).integer_);
}
std::uint32_t _variant_t::to_uint() const { return static_cast<std::uint32_t>(converted(VT_UI4).integer_); }
std::int64_t _variant_t::to_i8() const { return converted(VT_I8).integer_; }
// A VT_R4 is kept as a double in real_ and narrowed back to float when read.
float _variant_t::to_float() const {
  if (vt_ == VT_R4) return static_cast<float>(real_);
  return static_cast<float>(converted(VT_R4).real_);
}
double _variant_t::to_double() const {
  if (vt_ == VT_R8) return real_;
  return converted(VT_R8).real_;
}
std::wstring _variant_t::to_text() const {
  if (vt_ == VT_BSTR) return text_;
  return converted(VT_BSTR).text_;
}

// A tag mismatch returns false before any value rule is looked at. That is why a byte array
// compared with a text gives false while two byte arrays throw.
bool operator==(const _variant_t& a, const _variant_t& b) {
  if (a.vt_ != b.vt_) return false;
  switch (a.vt_) {
    case VT_EMPTY:
    case VT_NULL: return true;
    // Both values are narrowed to float first, so equality is judged at the precision the value
    // was stored with.
    case VT_R4: return static_cast<float>(a.real_) == static_cast<float>(b.real_);
    case VT_R8:
    case VT_DATE: return a.real_ == b.real_;
    case VT_BSTR: return a.text_ == b.text_;
    case VT_CY: return a.integer_ == b.integer_;
    case VT_DISPATCH:
    // Object variants are equal when both pointers lead to the same IUnknown, that is, the same
    // object.
    case VT_UNKNOWN: return com::same_object(a.object_, b.object_);
    default:
      // Every tag reaching this line that has no integer storage (VT_BYTES, for example) has no
      // comparison rule and throws.
      if (is_integer_type(a.vt_)) return a.integer_ == b.integer_;
      throw _com_error(E_INVALIDARG);
  }
}

// Looks the code up linearly in a fixed table; VT_BYTES gets the combined name "VT_ARRAY|VT_UI1".
std::string vartype_name(VARTYPE type) {
  // clang-format off
  struct Name { VARTYPE type; const char* name; };
  static constexpr std::array names{
      Name{VT_EMPTY, "VT_EMPTY"}, Name{VT_NULL, "VT_NULL"}, Name{VT_I2, "VT_I2"},
      Name{VT_I4, "VT_I4"},       Name{VT_R4, "VT_R4"},     Name{VT_R8, "VT_R8"},
      Name{VT_CY, "VT_CY"},       Name{VT_DATE, "VT_DATE"}, Name{VT_BSTR, "VT_BSTR"},
      Name{VT_DISPATCH, "VT_DISPATCH"}, Name{VT_UNKNOWN, "VT_UNKNOWN"},
      Name{VT_BOOL, "VT_BOOL"},   Name{VT_I1, "VT_I1"},     Name{VT_UI1, "VT_UI1"},
      Name{VT_UI2, "VT_UI2"},     Name{VT_UI4, "VT_UI4"},   Name{VT_I8, "VT_I8"},
      Name{VT_UI8, "VT_UI8"},     Name{VT_INT, "VT_INT"},   Name{VT_UINT, "VT_UINT"},
      Name{VT_BYTES, "VT_ARRAY|VT_UI1"}};
  // clang-format on
  for (const auto& row : names)
    if (row.type == type) return row.name;
  // Any code outside the table falls back to "VT_" plus its decimal number, so 0x4000 prints as
  // "VT_16384".
  return "VT_" + std::to_string(type);
}

}  // namespace platform
