#pragma once
// The loaded shapes, one geometry per host tool, keyed by the tool's ToolID (letter case ignored)
// in insertion order.
#include "shapeload/loader/tool_geometry.h"

namespace shapeload {

using shapeload::_QMEspToolGeometry;

class QMEspToolGeometries final : public platform::com::object<QMEspToolGeometries, shapeload::_QMEspToolGeometries> {
 public:
  // The geometries it makes share the maker of simulation objects with their loader.
  explicit QMEspToolGeometries(shared_sim_objects sim = std::make_shared<sim_objects>());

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
  com_ptr<_QMEspToolGeometry> find(const std::wstring& tool_id) { return Item(platform::_variant_t(tool_id)); }

 private:
  const shared_sim_objects sim_;
  platform::com::item_list<_QMEspToolGeometry> list_;
};

// A geometry's key; E_NOINTERFACE for a geometry the library did not make.
std::wstring key_of(const com_ptr<_QMEspToolGeometry>& geometry);
void set_key(const com_ptr<_QMEspToolGeometry>& geometry, const std::wstring& tool_id);

}  // namespace shapeload
