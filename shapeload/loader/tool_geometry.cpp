#include "shapeload/loader/tool_geometry.h"

#include "platform/file/path_text.h"
#include "shapeload/loader/loader_errors.h"
#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/shape_readers.h"

namespace shapeload {

long QMEspToolGeometry::CreateGraphicObjects(const com_ptr<host::IDocument>& doc) {
  return AtComBoundary([&] {
    if (!doc) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No document to draw into.");
    DrawShape(toolId_, *components_, *doc);
    return 0L;
  });
}

long QMEspToolGeometry::LoadDxfFile(const std::wstring& Filename) {
  return AtComBoundary([&] {
    const auto read = platform::com::make_object<QMEspToolComponents>();
    const long code = ReadDxfShape(platform::file::text_to_path(Filename), *read, *sim_);
    if (code == load_result::kLoaded) components_->TakeOver(*read);
    return code;
  });
}

long QMEspToolGeometry::LoadGeoFile(const std::wstring& Filename) {
  return AtComBoundary([&] {
    const auto read = platform::com::make_object<QMEspToolComponents>();
    const long code = ReadGeoShape(platform::file::text_to_path(Filename), *read, *sim_);
    if (code == load_result::kLoaded || code == load_result::kGeoArcReplaced) components_->TakeOver(*read);
    return code;
  });
}

long QMEspToolGeometry::LoadProperties(const com_ptr<host::ICustomProperty>& BaseProperty) {
  return AtComBoundary([&] {
    if (!BaseProperty) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No property group given.");
    const auto read = platform::com::make_object<QMEspToolComponents>();
    const long code = ReadShapeProperties(*BaseProperty->Properties(), *read, *sim_);
    if (read->Count() > 0) components_->TakeOver(*read);
    return code;
  });
}

long QMEspToolGeometry::SaveProperties(const com_ptr<host::ICustomProperty>& BaseProperty) {
  return AtComBoundary([&] {
    if (!BaseProperty) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No property group given.");
    WriteShapeProperties(*components_, *BaseProperty->Properties(), *sim_);
    return 0L;
  });
}

}  // namespace shapeload
