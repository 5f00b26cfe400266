#pragma once
// A CIRCLE entity: centre (object coordinates) and radius.
#include "shapeload/dxf/dxf_centred_entity.h"

namespace shapeload {

class DxfCircle final : public DxfCentredEntity {
 public:
  std::shared_ptr<IDxfEntity> Clone() const override;
  DxfEntityType EntityType() const override { return DxfEntityType::Circle; }
};

}  // namespace shapeload
