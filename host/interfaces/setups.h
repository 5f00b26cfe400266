#pragma once
// The machine setups of a document. A lathe document (machine type 1) has turrets with stations
// and the solids placed on them; a milling document (machine type 2) has a tool changer with
// stations. Every document has both setups; the one its machine does not use is empty.
//
// Late-bound members of both setups: "ProgramNumber" (whole number), "ProgramName" (text),
// "CustomSetting1" to "CustomSetting20" (real numbers), "CustomSettingStr1" to
// "CustomSettingStr10" (texts) and "CustomMachineDefinition" (an IMachineDefinition, whose
// late-bound "MachineOriginX", "MachineOriginY", "MachineOriginZ" are real numbers); each can be
// read and set, except CustomMachineDefinition, which can only be read.
#include "host/interfaces/common.h"

namespace host {

// Station reference kinds: 0 the tool tip is the reference (tool shifts apply), 2 the holder base.
struct IStation : IDispatch {
  QM_INTERFACE(IStation, IDispatch, "{52CDDCA4-FB18-4689-997C-3208FA697F4E}");
  static constexpr IID items_iid = platform::com::guid("{6C066844-BE35-4534-BAC7-B5F1E2316382}");

  virtual long Number() = 0;
  virtual long ReferenceKind() = 0;
  virtual void ReferenceKind(long kind) = 0;
  virtual double Offset() = 0;
  virtual void Offset(double offset) = 0;
  // A lathe station's place on its turret: two lengths and two angles (radians).
  virtual double D1() = 0;
  virtual void D1(double value) = 0;
  virtual double D2() = 0;
  virtual void D2(double value) = 0;
  virtual double A() = 0;
  virtual void A(double value) = 0;
  virtual double B() = 0;
  virtual void B(double value) = 0;
};

// A solid model placed on a turret (a tool's user model).
struct ISolid : IDispatch {
  QM_INTERFACE(ISolid, IDispatch, "{E3F6CCB9-5A01-43A5-A73F-E3A66E21713F}");
  virtual std::wstring Name() = 0;
  virtual void Name(const std::wstring& name) = 0;
  virtual long Color() = 0;
  virtual void Color(long color) = 0;
  // Whether the solid shows (false for a new solid).
  virtual bool Visible() = 0;
  virtual void Visible(bool visible) = 0;
  // Whether the solid stands apart from any station (false for a new solid).
  virtual bool Unmounted() = 0;
  virtual void Unmounted(bool unmounted) = 0;
  // The model file the solid shows.
  virtual std::wstring ModelFile() = 0;
  virtual void ModelFile(const std::wstring& file) = 0;
  // The station it sits on, or null. Only a station of the solid's own turret can be set
  // (another fails with E_INVALIDARG); null takes it off.
  virtual com_ptr<IStation> Station() = 0;
  virtual void Station(const com_ptr<IStation>& station) = 0;
};

struct ISolids : IDispatch {
  QM_INTERFACE(ISolids, IDispatch, "{F01DADBC-1ADF-41CC-B9D3-57F25D9F2310}");
  virtual long Count() = 0;
  virtual com_ptr<ISolid> Item(const _variant_t& index) = 0;  // by position only
  // A new solid with an empty name at the end.
  virtual com_ptr<ISolid> Add() = 0;
  virtual void Remove(long position) = 0;
};

// Turret types: 1 standard, 5 a turret whose stations are not numbered like tool numbers.
struct ITurret : IDispatch {
  QM_INTERFACE(ITurret, IDispatch, "{AD2A616B-462E-42C7-B1F7-466DDD07E7FB}");
  static constexpr IID items_iid = platform::com::guid("{F648C647-929F-41B1-9F78-4ADA58DD9378}");

  virtual std::wstring Name() = 0;
  virtual long Type() = 0;
  virtual com_ptr<IItems<IStation>> Stations() = 0;
  virtual com_ptr<ISolids> Solids() = 0;
  // Where the turret sits in the machine.
  virtual double OriginX() = 0;
  virtual double OriginY() = 0;
  virtual double OriginZ() = 0;
};

// One NC program of a lathe setup.
struct IProgramEntry : IDispatch {
  QM_INTERFACE(IProgramEntry, IDispatch, "{448D5D91-4EFA-46FE-B937-F59471455648}");
  static constexpr IID items_iid = platform::com::guid("{E2767FFA-BACF-4A8F-8A4D-B7B827DC6263}");
  virtual std::wstring Name() = 0;
  virtual long Number() = 0;
};

struct IMachineDefinition : IDispatch {
  QM_INTERFACE(IMachineDefinition, IDispatch, "{F9302C8E-B98A-409D-984C-997BFA260056}");
};

struct ILatheSetup : IDispatch {
  QM_INTERFACE(ILatheSetup, IDispatch, "{EA4D14D9-27BB-4169-93E4-1E754CA91999}");
  virtual com_ptr<IItems<ITurret>> Turrets() = 0;
  virtual com_ptr<IItems<IProgramEntry>> Programs() = 0;
};

struct IMillSetup : IDispatch {
  QM_INTERFACE(IMillSetup, IDispatch, "{23E355C4-C39D-4D4A-86C4-229B00725926}");
  // The spindle's tool interface size (30, 40, 45, 50, 60 ...).
  virtual long InterfaceSize() = 0;
  virtual com_ptr<IItems<IStation>> Stations() = 0;
};

}  // namespace host
