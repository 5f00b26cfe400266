#pragma once
// The readers and writers behind a tool geometry's methods. Each reader fills an empty component
// list of its own, which the geometry takes over only when the read succeeded, so a file or group
// that cannot be read leaves the tool with the shape it had.
#include <filesystem>
#include <string>

#include "host/interfaces/custom_properties.h"
#include "host/interfaces/document.h"
#include "shapeload/loader/sim_objects.h"
#include "shapeload/loader/tool_components.h"

namespace shapeload {

// LoadDxfFile: the contours of the layers CUT, SHANK and NOCUT, in this order, turned into the
// host's coordinates and closed towards the tool axis. Errors of the file and of the DXF classes
// are raised.
long read_dxf_shape(const std::filesystem::path& file, QMEspToolComponents& into, sim_objects& sim);

// LoadGeoFile: the elements of a .geo shape file.
long read_geo_shape(const std::filesystem::path& file, QMEspToolComponents& into, sim_objects& sim);

// SaveProperties and LoadProperties: the components as texts in a custom property group.
void write_shape_properties(QMEspToolComponents& from, host::ICustomProperties& group, sim_objects& sim);
long read_shape_properties(host::ICustomProperties& group, QMEspToolComponents& into, sim_objects& sim);

// CreateGraphicObjects: the lines and arcs of the components drawn into the document.
void draw_shape(const std::wstring& tool_id, QMEspToolComponents& from, host::IDocument& doc);

}  // namespace shapeload
