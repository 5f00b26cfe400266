#pragma once
// The loaded shapes, one geometry per host tool, keyed by the tool's ToolID (letter case ignored)
// in insertion order.
#include "shapeload/loader/tool_geometry.h"

namespace shapeload {

using shapeload::_QMEspToolGeometry;

class QMEspToolGeometries final
    : public platform::com::object<QMEspToolGeometries, shapeload::_QMEspToolGeometries> {
 public:
  // The geometries it makes share the maker of simulation objects with their loader.
  explicit QMEspToolGeometries(SharedSimObjects sim = std::make_shared<SimObjects>());

  // Nothing happens when a geometry is stored under its key already.
  void Add(const com_ptr<_QMEspToolGeometry>& newGeometry) override;
  // A new geometry for the ToolID, entered unless the key is taken (it is returned all the same);
  // none for an empty ToolID.
  com_ptr<_QMEspToolGeometry> AddToolGeometry(const std::wstring& ToolID) override;
  long Count() override { return static_cast<long>(list_.count()); }
  // By position or key; none, never an error, for an index that names nothing.
  com_ptr<_QMEspToolGeometry> Item(const platform::_variant_t& index) override;
  com_ptr<platform::com::IUnknown> NewEnum() override;
  // DISP_E_BADINDEX for an index that names nothing.
  void Remove(const platform::_variant_t& index) override;
  void RemoveAll() override;
  // By name (late_bound_members.cpp).
  static std::span<const platform::com::dispatch_member<QMEspToolGeometries>> late_bound_members();

  // The geometry of a ToolID, or none.
  com_ptr<_QMEspToolGeometry> Find(const std::wstring& toolId) { return Item(platform::_variant_t(toolId)); }

 private:
  const SharedSimObjects sim_;
  platform::com::item_list<_QMEspToolGeometry> list_;
};

// A geometry's key; E_NOINTERFACE for a geometry the library did not make.
std::wstring KeyOf(const com_ptr<_QMEspToolGeometry>& geometry);
void SetKey(const com_ptr<_QMEspToolGeometry>& geometry, const std::wstring& toolId);

}  // namespace shapeload
