/*
 * Holds a list of DXF entities and builds on it: Add makes a point, line, arc or circle for the
 * given type and hands it, with the before and after positions, to AddEntity, which passes them to
 * the list's insert. Clone copies the list entity by entity, and GetEntitiesByLayer selects
 * entities by layer name.
 */
#include "shapeload/dxf/dxf_entities.h"

#include "shapeload/dxf/dxf_arc.h"
#include "shapeload/dxf/dxf_circle.h"
#include "shapeload/dxf/dxf_line.h"
#include "shapeload/dxf/dxf_point.h"

namespace shapeload {
namespace {

// An entity type the switch lacks gives null, and Add then inserts nothing and returns that null.
std::shared_ptr<IDxfEntity> new_entity(dxf_entity_type entity_type) {
  switch (entity_type) {
    case dxf_entity_type::point: return std::make_shared<DxfPoint>();
    case dxf_entity_type::line: return std::make_shared<DxfLine>();
    case dxf_entity_type::arc: return std::make_shared<DxfArc>();
    case dxf_entity_type::circle: return std::make_shared<DxfCircle>();
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<DxfEntities> DxfEntities::Clone() const {
  auto clone = std::make_shared<DxfEntities>();
  // Each entity is added as its own Clone, not as the original.
  for (const auto& entity : list_) clone->AddEntity(entity->Clone());
  return clone;
}

std::shared_ptr<DxfEntities> DxfEntities::GetEntitiesByLayer(const std::shared_ptr<DxfLayer>& layer) const {
  // A null layer yields null, not an empty collection.
  if (!layer) return nullptr;
  auto selection = std::make_shared<DxfEntities>();
  // Matching is by layer name, so another layer object of the same name matches; entities without
  // a layer are skipped, and the selection holds the same entity objects, not copies.
  for (const auto& entity : list_)
    if (entity->Layer() && entity->Layer()->Name() == layer->Name()) selection->AddEntity(entity);
  return selection;
}

void DxfEntities::AddEntity(std::shared_ptr<IDxfEntity> newEntity, std::optional<std::int32_t> before,
                            std::optional<std::int32_t> after) {
  list_.insert(std::move(newEntity), before, after);
}

std::shared_ptr<IDxfEntity> DxfEntities::Add(dxf_entity_type entity_type, std::optional<std::int32_t> before,
                                             std::optional<std::int32_t> after) {
  auto entity = new_entity(entity_type);
  if (entity) AddEntity(entity, before, after);
  return entity;
}

}  // namespace shapeload
