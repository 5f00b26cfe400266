#include "shapeload/dxf/dxf_entities.h"

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"

namespace shapeload {
namespace {

std::shared_ptr<IDxfEntity> NewEntity(DxfEntityType entityType) {
  switch (entityType) {
    case DxfEntityType::Point: return std::make_shared<DxfPoint>();
    case DxfEntityType::line: return std::make_shared<DxfLine>();
    case DxfEntityType::arc: return std::make_shared<DxfArc>();
    case DxfEntityType::Circle: return std::make_shared<DxfCircle>();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<DxfEntities> DxfEntities::Clone() const {
  auto clone = std::make_shared<DxfEntities>();
  for (const auto& entity : list_) clone->AddEntity(entity->Clone());
  return clone;
}

std::shared_ptr<DxfEntities> DxfEntities::GetEntitiesByLayer(const std::shared_ptr<DxfLayer>& layer) const {
  if (!layer) return nullptr;
  auto selection = std::make_shared<DxfEntities>();
  for (const auto& entity : list_)
    if (entity->Layer() && entity->Layer()->Name() == layer->Name()) selection->AddEntity(entity);
  return selection;
}

void DxfEntities::AddEntity(std::shared_ptr<IDxfEntity> newEntity, std::optional<std::int32_t> before,
                            std::optional<std::int32_t> after) {
  list_.Insert(std::move(newEntity), before, after);
}

std::shared_ptr<IDxfEntity> DxfEntities::Add(DxfEntityType entityType, std::optional<std::int32_t> before,
                                             std::optional<std::int32_t> after) {
  auto entity = NewEntity(entityType);
  if (entity) AddEntity(entity, before, after);
  return entity;
}

}  // namespace shapeload
