/*
 * Each call on a tool's geometry runs inside at_com_boundary, and a null document or property
 * group is thrown there as E_POINTER. Every load reads into a fresh component list and moves it
 * into components_ with take_over only when the result allows it, so a load that fails keeps the
 * shape loaded before. The readers and the writer all receive sim_, the maker of simulation
 * objects the geometry shares with its collection.
 */
#include "shapeload/loader/tool_geometry.h"

#include "platform/file/path_text.h"
#include "shapeload/loader/loader_errors.h"
#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/shape_readers.h"

namespace shapeload {

long QMEspToolGeometry::CreateGraphicObjects(const com_ptr<host::IDocument>& doc) {
  return at_com_boundary([&] {
    if (!doc) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No document to draw into.");
    draw_shape(tool_id_, *components_, *doc);
    return 0L;
  });
}

long QMEspToolGeometry::LoadDxfFile(const std::wstring& Filename) {
  return at_com_boundary([&] {
    const auto read = platform::com::make_object<QMEspToolComponents>();
    const long code = read_dxf_shape(platform::file::text_to_path(Filename), *read, *sim_);
    // Only load_result::loaded replaces the shape; dxf_no_shape keeps the old one.
    if (code == load_result::loaded) components_->take_over(*read);
    return code;
  });
}

long QMEspToolGeometry::LoadGeoFile(const std::wstring& Filename) {
  return at_com_boundary([&] {
    const auto read = platform::com::make_object<QMEspToolComponents>();
    const long code = read_geo_shape(platform::file::text_to_path(Filename), *read, *sim_);
    // A shape whose arc became a line is still taken over, but a file that cannot be opened or
    // holds no shape is not.
    if (code == load_result::loaded || code == load_result::geo_arc_replaced) components_->take_over(*read);
    return code;
  });
}

long QMEspToolGeometry::LoadProperties(const com_ptr<host::ICustomProperty>& BaseProperty) {
  return at_com_boundary([&] {
    if (!BaseProperty) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No property group given.");
    const auto read = platform::com::make_object<QMEspToolComponents>();
    const long code = read_shape_properties(*BaseProperty->Properties(), *read, *sim_);
    // What decides here is the count and not the code: a group that restores components with a
    // replaced arc still replaces the shape, while a group yielding none leaves it as it was, even
    // when 0 is returned.
    if (read->Count() > 0) components_->take_over(*read);
    return code;
  });
}

long QMEspToolGeometry::SaveProperties(const com_ptr<host::ICustomProperty>& BaseProperty) {
  return at_com_boundary([&] {
    if (!BaseProperty) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"No property group given.");
    // The shape is written into the group's member collection; the tests show that a second save
    // leaves only the newer components there.
    write_shape_properties(*components_, *BaseProperty->Properties(), *sim_);
    return 0L;
  });
}

}  // namespace shapeload
