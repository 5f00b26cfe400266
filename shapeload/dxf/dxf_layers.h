#pragma once
// The layer table of a DXF file: an ordered list of shared layers, positions counting from 1. Names
// are looked up without regard to case; layers with equal names are all kept.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shapeload/dxf/dxf_layer.h"
#include "shapeload/dxf/positional_list.h"

namespace shapeload {

class DxfLayers {
 public:
  // A new layer with that name, inserted as AddLayer does.
  std::shared_ptr<DxfLayer> Add(std::wstring name, std::optional<std::int32_t> before = std::nullopt,
                                std::optional<std::int32_t> after = std::nullopt);
  // Inserts by the rule of positional_list::insert.
  void AddLayer(std::shared_ptr<DxfLayer> newLayer, std::optional<std::int32_t> before = std::nullopt,
                std::optional<std::int32_t> after = std::nullopt);
  std::int32_t Count() const { return list_.Count(); }
  // The first layer, in list order, whose name equals `name` without regard to case; none when no
  // layer matches.
  std::shared_ptr<DxfLayer> GetLayer(std::wstring_view name) const;
  // By name: GetLayer. By position: the layer there, none without error when there is none.
  std::shared_ptr<DxfLayer> Item(std::wstring_view name) const { return GetLayer(name); }
  std::shared_ptr<DxfLayer> Item(std::int64_t index) const { return list_.at(index); }
  // By name: removes the first layer that GetLayer would find, nothing when none matches.
  void Remove(std::wstring_view name);
  // By position: raises run-time error 5 for a position that does not exist.
  void Remove(std::int64_t index) { list_.remove_at(index); }
  void RemoveAll() { list_.RemoveAll(); }

  auto begin() const { return list_.begin(); }
  auto end() const { return list_.end(); }

 private:
  // The position of the first layer matching `name`, or 0.
  std::int64_t find_position(std::wstring_view name) const;

  positional_list<DxfLayer> list_;
};

}  // namespace shapeload
