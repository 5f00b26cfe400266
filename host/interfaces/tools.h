#pragma once
// Tools: the document's tool collection with its events, each tool's parameters, and the tool
// factory that makes new tools.
//
// A tool is made with a style (the kind of tool, which decides the parameters it has) and a unit
// code. Styles of milling tools: 155, 156, 159, 160, 161, 162, 163, 164, 167, 264, 265, 266, 267,
// 268, 269, 393; of turning tools: 137, 157, 260, 261. Unit codes: 70 inch, 71 millimetre.
// Turning tools lack the milling parameters and milling tools the insert and nose parameters of
// turning tools; asking a tool for a parameter its style lacks fails with DISP_E_BADINDEX.
#include "host/interfaces/common.h"
#include "host/interfaces/custom_properties.h"

namespace host {

inline constexpr long unit_inch = 70;
inline constexpr long unit_metric = 71;

// The change code of OnModify when a tool's ToolID changed (the identifier of the parameter
// "ToolID"); other changes carry the identifier of the parameter that changed.
inline constexpr long change_tool_id = 498;

struct IParameter : IDispatch {
  QM_INTERFACE(IParameter, IDispatch, "{776EFC77-3907-4379-BA0F-2AB4DFCEE0E6}");
  static constexpr IID items_iid = platform::com::guid("{A24A536A-B781-4444-AB37-379B8F538D7F}");

  virtual std::wstring Name() = 0;
  virtual long Id() = 0;  // unique among the parameters of all styles
  // VT_I4, VT_R8 or VT_BSTR.
  virtual platform::VARTYPE Type() = 0;
  virtual _variant_t Value() = 0;
  // The value is converted to the parameter's type as a variant conversion does: texts that read
  // as numbers become numbers ("12.5" -> 12.5, "3" -> 3), reals are rounded for whole numbers.
  // What does not convert (an empty or non-numeric text for a number, a number out of range) is
  // refused with DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW, and the parameter keeps its value.
  virtual void Value(const _variant_t& value) = 0;
  // A flag a client may keep on the parameter; false until set, saved with the document.
  virtual bool Modified() = 0;
  virtual void Modified(bool modified) = 0;
};

using IParameters = IItems<IParameter>;  // Item by position or by name (letter case ignored)

// The tool's parameter interface.
struct IToolParameters : IParameters {
  QM_INTERFACE(IToolParameters, IParameters, "{7BCDED46-66D5-4A51-8C61-ADAD49553E34}");
  // The style the tool was made with.
  virtual long Style() = 0;
  // A switch a client sets after changing parameters, asking the host to draw the tool anew.
  virtual bool RebuildGraphics() = 0;
  virtual void RebuildGraphics(bool rebuild) = 0;
};

// A tool. Its members are views of its parameters: ToolID is "ToolID", Number "ToolNumber",
// ToolType "ToolStyle" (the tool type, which clients write there), TurretNumber "TurretID",
// StationNumber "StationID", ToolShiftX/Y/Z the parameters of those names. A change through any of
// them, or through a parameter, of a tool in a document raises OnModify. Late-bound:
// "CustomProperties".
struct ITool : IDispatch {
  QM_INTERFACE(ITool, IDispatch, "{CEBCFC53-F992-4CD6-946F-C2E6ED9FEC91}");

  virtual std::wstring ToolID() = 0;
  virtual void ToolID(const std::wstring& id) = 0;
  virtual long Number() = 0;
  virtual void Number(long number) = 0;
  virtual long ToolType() = 0;
  virtual long TurretNumber() = 0;
  virtual void TurretNumber(long number) = 0;
  virtual long StationNumber() = 0;
  virtual void StationNumber(long number) = 0;
  virtual double ToolShiftX() = 0;
  virtual void ToolShiftX(double shift) = 0;
  virtual double ToolShiftY() = 0;
  virtual void ToolShiftY(double shift) = 0;
  virtual double ToolShiftZ() = 0;
  virtual void ToolShiftZ(double shift) = 0;
  virtual long Style() = 0;
  virtual long Unit() = 0;
  virtual com_ptr<IToolParameters> Parameters() = 0;
  virtual com_ptr<ICustomProperties> CustomProperties() = 0;
};

struct IToolsEvents {
  virtual ~IToolsEvents() = default;
  // The tool was added to the collection.
  virtual void OnCreate(const com_ptr<ITool>& tool) {}
  // The tool is about to be removed (it is still in the collection).
  virtual void OnDelete(const com_ptr<ITool>& tool) {}
  // A parameter of the tool changed: its ToolID before the change and the change code.
  virtual void OnModify(const std::wstring& old_tool_id, long change_code, const com_ptr<ITool>& tool) {}
};

// The document's tools in the order they were added. Late-bound: "Count", "Item", "Add", "Remove".
struct ITools : IDispatch {
  QM_INTERFACE(ITools, IDispatch, "{915C53D4-E8EC-4585-B5AF-871D1759E4FB}");

  virtual cookie Advise(IToolsEvents* sink) = 0;
  virtual void Unadvise(cookie which) = 0;

  virtual long Count() = 0;
  // By position, or by ToolID: the first tool whose ToolID is exactly that text (letter case
  // counts). Found through an index, so looking up every tool of a large document stays cheap.
  virtual com_ptr<ITool> Item(const _variant_t& index) = 0;
  // Adds a tool made by the tool factory; a tool that is in a collection already fails with
  // E_INVALIDARG. Raises OnCreate.
  virtual void Add(const com_ptr<ITool>& tool) = 0;
  // By position or by ToolID; raises OnDelete before the tool goes.
  virtual void Remove(const _variant_t& index) = 0;
  // The tools as they are now; the list stays valid while tools are added or removed.
  virtual std::vector<com_ptr<ITool>> Items() = 0;
};

struct IToolFactory : IDispatch {
  QM_INTERFACE(IToolFactory, IDispatch, "{0307A2B1-22AD-41DF-ABA6-93B2064E53AE}");
  // A new tool (in no document) with every parameter of its style at 0 or the empty text, except
  // "tool_unit", which holds the unit code. An unknown style or unit code fails with E_INVALIDARG.
  virtual com_ptr<ITool> CreateTool(long style, long unit_code) = 0;
};

}  // namespace host
