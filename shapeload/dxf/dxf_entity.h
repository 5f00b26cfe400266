#pragma once
// The interface of the four DXF entity classes (DxfPoint, DxfLine, DxfArc, DxfCircle). Entities
// are shared by std::shared_ptr: one entity may stand in several lists at once (the file's list, a
// layer selection, a profile).
#include <cstdint>
#include <memory>

#include "shapeload/dxf/dxf_layer.h"
#include "shapeload/dxf/geom_vector.h"

namespace shapeload {

enum class dxf_entity_type : std::int32_t { point = 1, line = 2, arc = 3, circle = 4 };

class IDxfEntity {
 public:
  virtual ~IDxfEntity() = default;

  // A new entity of the same class with the same values, its own points and normal, and the same
  // (shared) layer object.
  virtual std::shared_ptr<IDxfEntity> Clone() const = 0;
  virtual dxf_entity_type EntityType() const = 0;

  // The entity's layer, or none.
  const std::shared_ptr<DxfLayer>& Layer() const { return layer_; }
  void set_layer(std::shared_ptr<DxfLayer> layer) { layer_ = std::move(layer); }

  // The entity's own extrusion direction, (0, 0, 1) when new; every entity class has one.
  const std::shared_ptr<GeomVector>& Normal() const { return normal_; }

  IDxfEntity(const IDxfEntity&) = delete;
  IDxfEntity& operator=(const IDxfEntity&) = delete;

 protected:
  IDxfEntity() = default;
  // Gives a clone the layer object and the normal's coordinates of this entity.
  void copy_common_to(IDxfEntity& clone) const {
    clone.layer_ = layer_;
    clone.normal_->AssignFrom(normal_);
  }

 private:
  std::shared_ptr<DxfLayer> layer_;
  const std::shared_ptr<GeomVector> normal_ = std::make_shared<GeomVector>(0, 0, 1);
};

}  // namespace shapeload
