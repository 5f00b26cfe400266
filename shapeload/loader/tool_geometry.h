#pragma once
// The shape of one host tool: its components in load order, read from a DXF or .geo shape file
// or rebuilt from the tool's custom property group, and drawn into a document on request. The
// geometry is keyed by the tool's ToolID in the loader's collection (QMEspToolGeometries); the
// key is the library's own business (IGeometryKey).
#include <string>

#include "shapeload/loader/sim_objects.h"
#include "shapeload/loader/tool_components.h"

namespace shapeload {

struct IGeometryKey : platform::com::IUnknown {
  QM_INTERFACE(IGeometryKey, IUnknown, "{84307E09-AACA-4DA2-ACED-8808EF57FA68}");
  virtual std::wstring ToolID() = 0;
  virtual void ToolID(const std::wstring& id) = 0;
};

// The codes the readers return.
namespace load_result {
inline constexpr long loaded = 0;
// LoadDxfFile: the file holds no shape on the layers CUT, SHANK and NOCUT, or ends without its
// closing "0 EOF" (a file cut short).
inline constexpr long dxf_no_shape = 1;
// LoadGeoFile: the file cannot be opened.
inline constexpr long geo_not_opened = 1;
// LoadGeoFile: loaded, but an arc that cannot be built became a straight line.
inline constexpr long geo_arc_replaced = 2;
// LoadGeoFile: the file holds no element, or ends inside a record (a file cut short).
inline constexpr long geo_no_shape = 3;
// LoadProperties: restored, but an arc that cannot be rebuilt became a straight line.
inline constexpr long properties_arc_replaced = 1;
}  // namespace load_result

class QMEspToolGeometry final
    : public platform::com::object<QMEspToolGeometry, shapeload::_QMEspToolGeometry, IGeometryKey> {
 public:
  explicit QMEspToolGeometry(shared_sim_objects sim) : sim_(std::move(sim)) {}
  ~QMEspToolGeometry() override { components_->RemoveAll(); }

  com_ptr<shapeload::_QMEspToolComponents> Components() override { return components_; }
  // Always 0 (graphic_objects.cpp).
  long CreateGraphicObjects(const com_ptr<host::IDocument>& doc) override;
  // 0 or dxf_no_shape (dxf_shape_reader.cpp); only a load of 0 replaces the components.
  long LoadDxfFile(const std::wstring& Filename) override;
  // 0, geo_not_opened, geo_arc_replaced or geo_no_shape (geo_shape_reader.cpp); a load of 0 or
  // geo_arc_replaced replaces the components.
  long LoadGeoFile(const std::wstring& Filename) override;
  // 0 or properties_arc_replaced (shape_properties.cpp); the components are replaced only when the
  // group yields at least one.
  long LoadProperties(const com_ptr<host::ICustomProperty>& BaseProperty) override;
  // Always 0.
  long SaveProperties(const com_ptr<host::ICustomProperty>& BaseProperty) override;

  std::wstring ToolID() override { return tool_id_; }
  void ToolID(const std::wstring& id) override { tool_id_ = id; }

  // By name (late_bound_members.cpp); the ToolID is the library's own business.
  static std::span<const platform::com::dispatch_member<QMEspToolGeometry>> late_bound_members();

 private:
  const shared_sim_objects sim_;
  std::wstring tool_id_;
  const com_ptr<QMEspToolComponents> components_ = platform::com::make_object<QMEspToolComponents>();
};

}  // namespace shapeload
