#pragma once
// Custom properties: named, typed values that a client keeps on a tool or a document and that are
// saved with the document. A property of type 30 is a group: it holds further properties, and the
// property object then also answers for ICustomProperties (QueryInterface, or Properties()).
#include "host/interfaces/common.h"

namespace host {

// Property types.
inline constexpr long property_long = 3;    // 32-bit whole number (VT_I4)
inline constexpr long property_double = 5;  // real number (VT_R8)
inline constexpr long property_text = 8;    // text (VT_BSTR)
inline constexpr long property_group = 30;  // a group of properties, without a value

struct ICustomProperties;

struct ICustomProperty : IDispatch {
  QM_INTERFACE(ICustomProperty, IDispatch, "{B46CEFD5-5BEA-4BCC-81C9-C29838CFC0E7}");
  virtual std::wstring Name() = 0;
  virtual std::wstring Caption() = 0;
  virtual long Type() = 0;
  // The value in the property's type (empty for a group).
  virtual _variant_t Value() = 0;
  // Converts the value to the property's type as a variant conversion does (text "12.5" becomes
  // 12.5 for type 5); a value that does not convert fails with DISP_E_TYPEMISMATCH or
  // DISP_E_OVERFLOW and the property keeps its value. A group refuses any value (E_INVALIDARG).
  virtual void Value(const _variant_t& value) = 0;
  // Whether the property shows on the object's property page (false for a new property).
  virtual bool Visible() = 0;
  virtual void Visible(bool visible) = 0;
  // The properties of a group; E_NOINTERFACE for a property of another type.
  virtual com_ptr<ICustomProperties> Properties() = 0;
};

// A tool's or document's custom properties, or the contents of a group. Names are unique within
// the collection and compare without regard to case. Late-bound: "Item", "Add", "Remove", "Count".
struct ICustomProperties : IDispatch {
  QM_INTERFACE(ICustomProperties, IDispatch, "{5FD4857E-C900-4C7A-9228-E13EBD7B7578}");
  virtual long Count() = 0;
  // By position or by name.
  virtual com_ptr<ICustomProperty> Item(const _variant_t& index) = 0;
  // Appends a property. Types other than 3, 5, 8 and 30, an empty name or a name in use fail with
  // E_INVALIDARG; a value (optional: empty gives 0 or the empty text) is converted as Value() does.
  virtual com_ptr<ICustomProperty> Add(const std::wstring& name, const std::wstring& caption, long type,
                                       const _variant_t& value = {}) = 0;
  virtual void Remove(const _variant_t& index) = 0;
};

}  // namespace host
