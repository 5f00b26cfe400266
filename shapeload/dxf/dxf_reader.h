#pragma once
// The reading of a DXF text (the ASCII form, Release 12 group codes) into a layer table and an
// entity list: the LAYER table of the TABLES section and the POINT, LINE, ARC and CIRCLE entities
// of the ENTITIES section; everything else is passed over. DxfFile::OpenFile reads its file with
// it; the fuzz target and tests feed it text directly.
#include <string_view>

#include "shapeload/dxf/dxf_entities.h"
#include "shapeload/dxf/dxf_layers.h"

namespace shapeload {

// Appends what `text` (bytes in the ANSI code page) holds to `layers` and `entities`; true when
// the reading ended at the text's closing "0 EOF", false when the text ran out before it (a file
// cut short). Raises Overflow for a group code, colour number or flags value outside the 32-bit
// range and for a coordinate beyond a double's range; what was read before stays. A text read to
// its EOF that holds an entity's coordinate, radius, angle or direction that does not begin with a
// number raises TypeMismatch at the EOF (the value read as 0 until then).
bool read_dxf_text(std::string_view text, DxfLayers& layers, DxfEntities& entities);

}  // namespace shapeload
