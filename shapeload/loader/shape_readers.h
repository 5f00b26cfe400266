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
long ReadDxfShape(const std::filesystem::path& file, QMEspToolComponents& into, SimObjects& sim);

// LoadGeoFile: the elements of a .geo shape file.
long ReadGeoShape(const std::filesystem::path& file, QMEspToolComponents& into, SimObjects& sim);

// SaveProperties and LoadProperties: the components as texts in a custom property group.
void WriteShapeProperties(QMEspToolComponents& from, host::ICustomProperties& group, SimObjects& sim);
long ReadShapeProperties(host::ICustomProperties& group, QMEspToolComponents& into, SimObjects& sim);

// CreateGraphicObjects: the lines and arcs of the components drawn into the document.
void DrawShape(const std::wstring& toolId, QMEspToolComponents& from, host::IDocument& doc);

}  // namespace shapeload
