#pragma once
// The machining simulation of a document. When a simulation runs (camhost --simulate), the host
// builds the simulation machine from the document: one simulated tool per tool (named by its
// ToolID, with a part "SHANK" and a holder "HOLDER" drawn from its diameter and length), one
// simulated turret per turret of the lathe setup (named and placed as the turret), and one solid
// per solid of the turrets (named as it, placed at its station). Then it raises OnBegin and
// AfterBegin, and OnSimulateTool for every tool in the document's order, and ends with OnEnd.
// The machine stays as the simulation left it until the next one begins.
#include "host/interfaces/common.h"
#include "host/interfaces/sim_geometry.h"
#include "host/interfaces/tools.h"

namespace host {

// What simulated tools and their parts have in common.
struct ISimObject : IDispatch {
  QM_INTERFACE(ISimObject, IDispatch, "{C29729AA-719F-49F7-8003-ADF1F10D4733}");
  virtual std::wstring Name() = 0;
  virtual void Name(const std::wstring& name) = 0;
  virtual long Color() = 0;
  virtual void Color(long color) = 0;
  // 0 opaque to 100 invisible.
  virtual long Transparency() = 0;
  virtual void Transparency(long transparency) = 0;
  virtual bool Visible() = 0;
  virtual void Visible(bool visible) = 0;
};

// A part of a simulated tool (the shank, a holder ...), creatable by CLSID_SimToolPart. A new part
// has no profile, step value 0.01, colour grey, transparency 0, and is visible.
struct ISimToolPart : ISimObject {
  QM_INTERFACE(ISimToolPart, ISimObject, "{66EAEF15-ED99-4940-8B6E-E47335867E4B}");
  virtual com_ptr<ISimProfile> Profile() = 0;
  virtual void Profile(const com_ptr<ISimProfile>& profile) = 0;
  // The length of the simulation's steps along the part; a value not above 0 fails with
  // E_INVALIDARG.
  virtual double StepValue() = 0;
  virtual void StepValue(double step) = 0;
};

struct ISimParts : IDispatch {
  QM_INTERFACE(ISimParts, IDispatch, "{AACF9F86-9194-4809-9C8F-9D1BEB9A57E0}");
  virtual long Count() = 0;
  virtual com_ptr<ISimToolPart> Item(long position) = 0;
  virtual void Add(const com_ptr<ISimToolPart>& part) = 0;
  virtual void Remove(long position) = 0;
};

// A simulated tool. It also answers for ISimCuttingTool.
struct ISimTool : ISimObject {
  QM_INTERFACE(ISimTool, ISimObject, "{498DAD5C-A1B1-4F6B-8AA2-96920C0FB406}");
  static constexpr IID items_iid = platform::com::guid("{50F5AC84-D768-4E4D-AEB4-B3CF360B8EB4}");
  virtual com_ptr<ISimParts> Parts() = 0;
  // The holder parts, a second collection beside the tool's parts.
  virtual com_ptr<ISimParts> Holders() = 0;
  // As ISimToolPart::StepValue (0.01 for a new simulated tool).
  virtual double StepValue() = 0;
  virtual void StepValue(double step) = 0;
};

// The cutting edge of a simulated tool as a profile (null until a client sets one).
struct ISimCuttingTool : IUnknown {
  QM_INTERFACE(ISimCuttingTool, IUnknown, "{2B77C70F-FBE5-4458-A331-246FC7588974}");
  virtual com_ptr<ISimProfile> CuttingProfile() = 0;
  virtual void CuttingProfile(const com_ptr<ISimProfile>& profile) = 0;
};

// A solid in the simulation; turning it moves it for the rest of the simulation.
struct ISimSolid : IDispatch {
  QM_INTERFACE(ISimSolid, IDispatch, "{96E06007-8FBB-4ED2-886E-0DCE17C121AF}");
  static constexpr IID items_iid = platform::com::guid("{D710DE9A-27F0-4077-B00C-6706B14E9BA9}");
  virtual std::wstring Name() = 0;
  virtual std::wstring ModelFile() = 0;
  // Turns the solid by `angle` about the axis through `point` along `direction` (right hand); a
  // zero direction fails with E_INVALIDARG.
  virtual void Rotate(const com_ptr<ISimPoint>& point, const com_ptr<ISimVector>& direction, double angle) = 0;
  // Where the solid's model coordinates end up: the 3 x 4 matrix [R | t] by rows, so that a model
  // point p lands at R p + t. A new solid stands at its station point without turning.
  virtual std::vector<double> Placement() = 0;
};

struct ISimTurret : IDispatch {
  QM_INTERFACE(ISimTurret, IDispatch, "{16F921A1-2A01-4DB3-B4EF-8A790EAD56C6}");
  static constexpr IID items_iid = platform::com::guid("{A5EF9E1F-24D7-4D79-9CB7-95ED18F8229C}");
  virtual std::wstring Name() = 0;
  // A new point at the turret's origin.
  virtual com_ptr<ISimPoint> Origin() = 0;
};

// The simulation machine (also the simulation's tool set): its tools (Item by position or by
// name, letter case ignored), solids and turrets.
struct ISimMachine : IDispatch {
  QM_INTERFACE(ISimMachine, IDispatch, "{D63D76FC-A722-4ECC-9314-997B48096BBC}");
  virtual com_ptr<IItems<ISimTool>> Tools() = 0;
  virtual com_ptr<IItems<ISimSolid>> Solids() = 0;
  virtual com_ptr<IItems<ISimTurret>> Turrets() = 0;
};

struct ISimulationEvents {
  virtual ~ISimulationEvents() = default;
  virtual void OnBegin() {}
  virtual void AfterBegin() {}
  virtual void OnSimulateTool(const com_ptr<ITool>& tool) {}
  virtual void OnEnd() {}
};

struct ISimulation : IDispatch {
  QM_INTERFACE(ISimulation, IDispatch, "{409FD9E5-9807-4826-934D-8A668A359468}");
  virtual cookie Advise(ISimulationEvents* sink) = 0;
  virtual void Unadvise(cookie which) = 0;
  // The machine of the simulation that ran last, or null before the first one.
  virtual com_ptr<ISimMachine> Machine() = 0;
  // Settings kept with the document: the colours of shanks and holders and whether they are drawn
  // transparent.
  virtual long ShankColor() = 0;
  virtual void ShankColor(long color) = 0;
  virtual bool ShankTransparent() = 0;
  virtual void ShankTransparent(bool transparent) = 0;
  virtual long HolderColor() = 0;
  virtual void HolderColor(long color) = 0;
  virtual bool HolderTransparent() = 0;
  virtual void HolderTransparent(bool transparent) = 0;
};

}  // namespace host
