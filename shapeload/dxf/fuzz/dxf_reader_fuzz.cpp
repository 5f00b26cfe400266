// libFuzzer target: any input read as a DXF text, then taken through the loader's steps for the
// layers CUT, SHANK and NOCUT (profile search, reversal, turn by -90°). A malformed text may end in
// a dxf_error; anything else (a crash, another exception, a sanitizer report, a hang) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shapeload/dxf/dxf_file.h"
#include "shapeload/dxf/dxf_reader.h"

namespace {

void load_layer(const shapeload::DxfLayers& layers, const shapeload::DxfEntities& all, const wchar_t* name) {
  const auto layer = layers.GetLayer(name);
  if (!layer) return;
  const auto entities = all.GetEntitiesByLayer(layer)->Clone();
  const shapeload::DxfUtility utility;
  for (const auto& profile : utility.SearchForProfiles(*entities, 0.0001)) {
    const auto& chain = *profile->Entities();
    const auto first = utility.ExtremityPoint(*chain.Item(1), 1);
    const auto last = utility.ExtremityPoint(*chain.Item(chain.Count()), 2);
    if (first && last && last->X() > first->X()) utility.ReverseProfile(*profile);
    utility.TransformProfile(*profile, 0, 0, 0, 0, 0, -90);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  shapeload::DxfLayers layers;
  shapeload::DxfEntities entities;
  try {
    shapeload::read_dxf_text(std::string_view(reinterpret_cast<const char*>(data), size), layers, entities);
  } catch (const shapeload::dxf_error&) {
    // What was read before the error stays and is searched all the same.
  }
  for (const wchar_t* name : {L"CUT", L"SHANK", L"NOCUT"}) {
    try {
      load_layer(layers, entities, name);
    } catch (const shapeload::dxf_error&) {
    }
  }
  return 0;
}
