/*
 * Keeps the layer table in a positional_list. Name lookups scan in list order with a
 * case-insensitive comparison, so the first match wins.
 */
#include "shapeload/dxf/dxf_layers.h"

#include "platform/text/text.h"

namespace shapeload {

std::shared_ptr<DxfLayer> DxfLayers::Add(std::wstring name, std::optional<std::int32_t> before,
                                         std::optional<std::int32_t> after) {
  auto layer = std::make_shared<DxfLayer>();
  layer->set_name(std::move(name));
  AddLayer(layer, before, after);
  return layer;
}

void DxfLayers::AddLayer(std::shared_ptr<DxfLayer> newLayer, std::optional<std::int32_t> before,
                         std::optional<std::int32_t> after) {
  list_.insert(std::move(newLayer), before, after);
}

std::int64_t DxfLayers::find_position(std::wstring_view name) const {
  // Positions count from 1, so 0 can mean no match; GetLayer passes that 0 to at, which yields
  // none.
  std::int64_t position = 0;
  for (const auto& layer : list_) {
    ++position;
    if (platform::text::iequals(layer->Name(), name)) return position;
  }
  return 0;
}

std::shared_ptr<DxfLayer> DxfLayers::GetLayer(std::wstring_view name) const { return list_.at(find_position(name)); }

void DxfLayers::Remove(std::wstring_view name) {
  // Nothing is removed when no layer matches, because remove_at raises error 5 for position 0.
  if (const auto position = find_position(name)) list_.remove_at(position);
}

}  // namespace shapeload
