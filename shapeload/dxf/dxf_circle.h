#pragma once
// A CIRCLE entity: centre (object coordinates) and radius.
#include "shapeload/dxf/dxf_centred_entity.h"

namespace shapeload {

class DxfCircle final : public dxf_centred_entity {
 public:
  std::shared_ptr<IDxfEntity> Clone() const override;
  dxf_entity_type EntityType() const override { return dxf_entity_type::circle; }
};

}  // namespace shapeload
