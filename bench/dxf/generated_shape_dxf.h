#pragma once
// A large DXF text in the shape generator's layout: a HEADER section, an LTYPE and a LAYER table
// with group codes padded to three characters, an ENTITIES section of LINE and ARC entities on the
// layers CUT, SHANK and NOCUT with unpadded group codes, an OBJECTS section and EOF; CR LF line ends.
#include <string>

namespace bench {

// `entity_count` entities, lines and arcs taking turns, spread over the three layers.
std::string generated_shape_dxf(int entity_count);

}  // namespace bench
