#pragma once
// An ordered list of shared entity references, positions counting from 1.
#include <cstdint>
#include <memory>
#include <optional>

#include "shapeload/dxf/dxf_entity.h"
#include "shapeload/dxf/positional_list.h"

namespace shapeload {

class DxfEntities {
 public:
  // A new list holding a clone of every entity, in order.
  std::shared_ptr<DxfEntities> Clone() const;
  // A new list of the same entity objects whose layer's name equals `layer`'s name exactly (case
  // included); entities without a layer are left out. None when `layer` is none.
  std::shared_ptr<DxfEntities> GetEntitiesByLayer(const std::shared_ptr<DxfLayer>& layer) const;
  // Inserts by the rule of positional_list::insert.
  void AddEntity(std::shared_ptr<IDxfEntity> newEntity, std::optional<std::int32_t> before = std::nullopt,
                 std::optional<std::int32_t> after = std::nullopt);
  // A new entity of the type with its first values, inserted as AddEntity does; none, and nothing
  // added, for a type other than the four entity types.
  std::shared_ptr<IDxfEntity> Add(dxf_entity_type entity_type, std::optional<std::int32_t> before = std::nullopt,
                                  std::optional<std::int32_t> after = std::nullopt);
  std::int32_t Count() const { return list_.Count(); }
  // The entity at a position; none, without error, when there is no such position.
  std::shared_ptr<IDxfEntity> Item(std::int64_t index) const { return list_.at(index); }
  // Raises run-time error 5 for a position that does not exist.
  void Remove(std::int64_t index) { list_.remove_at(index); }
  void RemoveAll() { list_.RemoveAll(); }

  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

 private:
  positional_list<IDxfEntity> list_;
};

}  // namespace shapeload
