#pragma once
// A point in three-dimensional drawing space. Entities hand out their own point objects, so a
// change through the pointer changes the entity; Clone is the way to an independent copy.
#include "shapeload/dxf/geom_xyz.h"

namespace shapeload {

class GeomPoint : public geom_xyz<GeomPoint> {
 public:
  using geom_xyz::geom_xyz;
};

}  // namespace shapeload
