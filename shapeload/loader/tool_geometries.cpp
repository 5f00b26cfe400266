/*
 * Stores geometries in a list keyed by each geometry's ToolID, which it reads through
 * IGeometryKey. AddToolGeometry makes a geometry that shares sim_ with the collection, sets its
 * key, and only then adds it, because Add looks the key up to skip duplicates. A lookup that names
 * nothing returns none, while Remove passes the list's error on.
 */
#include "shapeload/loader/tool_geometries.h"

#include "platform/com/enumerator.h"

namespace shapeload {

std::wstring key_of(const com_ptr<_QMEspToolGeometry>& geometry) {
  return platform::com::com_cast<IGeometryKey>(geometry)->ToolID();
}

void set_key(const com_ptr<_QMEspToolGeometry>& geometry, const std::wstring& tool_id) {
  platform::com::com_cast<IGeometryKey>(geometry)->ToolID(tool_id);
}

QMEspToolGeometries::QMEspToolGeometries(shared_sim_objects sim)
    : sim_(std::move(sim)),
      list_([](_QMEspToolGeometry& geometry) { return key_of(com_ptr<_QMEspToolGeometry>(&geometry)); }) {}

void QMEspToolGeometries::Add(const com_ptr<_QMEspToolGeometry>& newGeometry) {
  if (!newGeometry) throw platform::_com_error(platform::E_POINTER);
  const std::wstring key = key_of(newGeometry);
  // A duplicate key is not an error: the geometry passed in is simply not stored, and the one
  // already under that key stays.
  if (list_.find_key(key)) return;
  list_.add(newGeometry);
}

com_ptr<_QMEspToolGeometry> QMEspToolGeometries::AddToolGeometry(const std::wstring& ToolID) {
  if (ToolID.empty()) return {};
  com_ptr<_QMEspToolGeometry> geometry = platform::com::make_object<QMEspToolGeometry>(sim_);
  // The key has to be set before Add reads it; if the key is taken, the geometry returned here
  // cannot be found through Item.
  set_key(geometry, ToolID);
  Add(geometry);
  return geometry;
}

com_ptr<_QMEspToolGeometry> QMEspToolGeometries::Item(const platform::_variant_t& index) {
  try {
    return list_.find(index);
  } catch (...) {
    return {};  // an index that is neither position nor key finds nothing either
  }
}

com_ptr<platform::com::IUnknown> QMEspToolGeometries::NewEnum() { return platform::com::make_enumerator(list_); }

void QMEspToolGeometries::Remove(const platform::_variant_t& index) { list_.remove(index); }

void QMEspToolGeometries::RemoveAll() { list_.clear(); }

}  // namespace shapeload
