#pragma once
// A document: its tools, setups, operations, simulation, custom properties and drawing.
#include "host/interfaces/common.h"
#include "host/interfaces/custom_properties.h"
#include "host/interfaces/graphics.h"
#include "host/interfaces/setups.h"
#include "host/interfaces/simulation.h"
#include "host/interfaces/tools.h"

namespace host {

// Machine types.
inline constexpr long machine_lathe = 1;
inline constexpr long machine_mill = 2;
// Setup kinds: which setup the document's machine uses.
inline constexpr long setup_mill = 1;
inline constexpr long setup_lathe = 2;

// A machining operation and the tool it uses.
struct IOperation : IDispatch {
  QM_INTERFACE(IOperation, IDispatch, "{81DAD71D-5CED-4C87-AF2F-D59F0B8D33E7}");
  static constexpr IID items_iid = platform::com::guid("{96D3313E-819A-4D0F-A1B1-744ADFE63D9A}");
  virtual std::wstring Name() = 0;
  // The technology parameters; "ToolID" (text) names the tool the operation uses.
  virtual com_ptr<IParameters> Technology() = 0;
  // Minutes.
  virtual double OperatingTime() = 0;
};

struct IDocumentEvents {
  virtual ~IDocumentEvents() = default;
  virtual void BeforeDocumentClose() {}
};

struct IDocument : IDispatch {
  QM_INTERFACE(IDocument, IDispatch, "{E8F73F35-CA98-41CE-8EE7-570E9365EBF8}");

  virtual cookie Advise(IDocumentEvents* sink) = 0;
  virtual void Unadvise(cookie which) = 0;

  // The file name without folder ("Untitled" for a new document).
  virtual std::wstring Name() = 0;
  virtual com_ptr<ITools> Tools() = 0;
  virtual com_ptr<ISimulation> Simulation() = 0;
  virtual com_ptr<ILatheSetup> LatheSetup() = 0;
  virtual com_ptr<IMillSetup> MillSetup() = 0;
  // machine_lathe or machine_mill.
  virtual long MachineType() = 0;
  // setup_lathe for a lathe, setup_mill for a milling machine.
  virtual long SetupKind() = 0;
  // unit_inch or unit_metric.
  virtual long UnitCode() = 0;
  virtual com_ptr<ICustomProperties> CustomProperties() = 0;
  virtual com_ptr<IItems<IOperation>> Operations() = 0;
  // Whether an operation's "ToolID" is the tool's ToolID.
  virtual bool IsToolUsed(const com_ptr<ITool>& tool) = 0;
  // Redraws the document; both arguments are optional and have no effect here.
  virtual void Refresh(const _variant_t& what = {}, const _variant_t& how = {}) = 0;

  // The drawing.
  virtual com_ptr<IGraphicPoint> GetPoint(double x, double y, double z) = 0;
  virtual com_ptr<IGraphicSegments> Segments() = 0;
  virtual com_ptr<IGraphicArcs> Arcs() = 0;
  virtual com_ptr<ILayer> ActiveLayer() = 0;
};

}  // namespace host
