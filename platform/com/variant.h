#pragma once
// The automation variant: a value tagged with its VARTYPE, as database fields, rule values and
// automation arguments carry it. Conversions follow OLE Automation's coercion rules, except that
// numbers are always written and read with "." as the decimal point, whatever the locale. An
// object variant (VT_DISPATCH, VT_UNKNOWN) holds a reference to an object, or none ("Nothing").
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/com_error.h"
#include "platform/com/unknown.h"

namespace platform {

using VARTYPE = std::uint16_t;
using VARIANT_BOOL = std::int16_t;
using DATE = double;  // days since 30 December 1899, the time of day as the fraction

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_NULL = 1;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R4 = 4;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_CY = 6;
inline constexpr VARTYPE VT_DATE = 7;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_DISPATCH = 9;
inline constexpr VARTYPE VT_BOOL = 11;
inline constexpr VARTYPE VT_UNKNOWN = 13;
inline constexpr VARTYPE VT_I1 = 16;
inline constexpr VARTYPE VT_UI1 = 17;
inline constexpr VARTYPE VT_UI2 = 18;
inline constexpr VARTYPE VT_UI4 = 19;
inline constexpr VARTYPE VT_I8 = 20;
inline constexpr VARTYPE VT_UI8 = 21;
inline constexpr VARTYPE VT_INT = 22;
inline constexpr VARTYPE VT_UINT = 23;
inline constexpr VARTYPE VT_ARRAY = 0x2000;
// A byte array (binary database columns such as a stored drawing).
inline constexpr VARTYPE VT_BYTES = VT_ARRAY | VT_UI1;

// Currency: a 64-bit integer scaled by 10,000 (four decimal places).
struct CY {
  std::int64_t int64 = 0;
  friend bool operator==(const CY&, const CY&) = default;
};

class _variant_t {
 public:
  _variant_t() noexcept = default;  // VT_EMPTY
  _variant_t(bool value) noexcept;  // VT_BOOL, -1 for true
  _variant_t(signed char value) noexcept;
  _variant_t(unsigned char value) noexcept;
  _variant_t(short value) noexcept;
  _variant_t(unsigned short value) noexcept;
  _variant_t(int value) noexcept;  // VT_INT, as the compiler's variant wrapper makes it
  _variant_t(unsigned int value) noexcept;
  _variant_t(long value) noexcept;  // VT_I8: a long has 64 bits here
  _variant_t(unsigned long value) noexcept;
  _variant_t(long long value) noexcept;
  _variant_t(unsigned long long value) noexcept;
  _variant_t(float value) noexcept;
  _variant_t(double value) noexcept;
  _variant_t(CY value) noexcept;
  _variant_t(const wchar_t* text);
  _variant_t(const char*) = delete;  // narrow text must be converted on purpose
  _variant_t(std::wstring text) noexcept;
  _variant_t(std::wstring_view text);
  explicit _variant_t(std::vector<std::uint8_t> bytes) noexcept;
  // An object variant; `type` is VT_DISPATCH or VT_UNKNOWN (platform/com/dispatch.h chooses it
  // from the interface with object_variant).
  _variant_t(com::com_ptr<com::IUnknown> object, VARTYPE type);

  // A 32-bit integer of an explicit type: VT_I4, VT_INT, VT_UI4 or VT_UINT.
  static _variant_t of_i4(std::int32_t value, VARTYPE type = VT_I4);
  static _variant_t of_date(DATE value) noexcept;
  static _variant_t null() noexcept;

  VARTYPE vt() const noexcept { return vt_; }
  bool is_empty() const noexcept { return vt_ == VT_EMPTY; }
  bool is_null() const noexcept { return vt_ == VT_NULL; }

  // Stored values without conversion; each throws DISP_E_TYPEMISMATCH for another kind of type.
  std::int64_t integer() const;  // VT_BOOL, VT_I1 ... VT_UINT
  double real() const;           // VT_R4, VT_R8, VT_DATE
  CY currency() const;
  const std::wstring& text() const;
  const std::vector<std::uint8_t>& bytes() const;
  const com::com_ptr<com::IUnknown>& object() const;  // VT_DISPATCH, VT_UNKNOWN

  // VariantChangeType: the converted value, or the failure's HRESULT in `result`.
  HRESULT change_type(VARTYPE target, _variant_t& converted) const;
  // _variant_t::ChangeType: converts in place, throws _com_error on failure.
  void ChangeType(VARTYPE target);
  _variant_t converted(VARTYPE target) const;

  // Conversions by the rules above; each throws _com_error on failure.
  bool to_bool() const;           // VT_BOOL
  std::int16_t to_i2() const;     // VT_I2
  std::int32_t to_int() const;    // VT_INT (same range as VT_I4)
  std::uint32_t to_uint() const;  // VT_UI4
  std::int64_t to_i8() const;     // VT_I8
  float to_float() const;         // VT_R4
  double to_double() const;       // VT_R8
  std::wstring to_text() const;   // VT_BSTR

  void Clear() noexcept { *this = _variant_t(); }

  // Strict comparison: equal only with the same type and the same value (objects: the same
  // object); a comparison whose type has no such rule (arrays) throws _com_error E_INVALIDARG.
  friend bool operator==(const _variant_t& a, const _variant_t& b);
  friend bool operator!=(const _variant_t& a, const _variant_t& b) { return !(a == b); }

 private:
  VARTYPE vt_ = VT_EMPTY;
  std::int64_t integer_ = 0;  // integer types, VT_BOOL, VT_CY
  double real_ = 0;           // VT_R4, VT_R8, VT_DATE
  std::wstring text_;
  std::vector<std::uint8_t> bytes_;
  com::com_ptr<com::IUnknown> object_;
};

// The VT code's name ("VT_I4"), for messages.
std::string vartype_name(VARTYPE type);

}  // namespace platform
