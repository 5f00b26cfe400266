/*
 * Keeps a tool's components in load order. Add refuses a null component with E_POINTER, and
 * AddComponent builds a QMEspToolComponent and adds it through Add. A lookup that names nothing
 * returns none instead of failing, while Remove passes the list's error on. take_over moves a
 * whole list in at once, which lets a load swap in the shape it has read.
 */
#include "shapeload/loader/tool_components.h"

#include "platform/com/enumerator.h"

namespace shapeload {

com_ptr<IComponentContent> content_of(const com_ptr<_QMEspToolComponent>& component) {
  return platform::com::com_cast<IComponentContent>(component);
}

void QMEspToolComponents::Add(const com_ptr<_QMEspToolComponent>& newComponent) {
  if (!newComponent) throw platform::_com_error(platform::E_POINTER);
  list_.add(newComponent);
}

// IsCut only stores 1 to 3, so AddComponent(7, p) keeps the default 3 (NOCUT); a null profile is
// accepted as it is.
com_ptr<_QMEspToolComponent> QMEspToolComponents::AddComponent(long IsCut, const com_ptr<host::ISimProfile>& profile) {
  const auto component = platform::com::make_object<QMEspToolComponent>();
  component->IsCut(IsCut);
  component->profile(profile);
  com_ptr<_QMEspToolComponent> added(component);
  Add(added);
  return added;
}

com_ptr<_QMEspToolComponent> QMEspToolComponents::Item(const platform::_variant_t& index) {
  try {
    return list_.find(index);
  } catch (...) {
    return {};  // an index that is no position finds nothing either
  }
}

com_ptr<platform::com::IUnknown> QMEspToolComponents::NewEnum() { return platform::com::make_enumerator(list_); }

void QMEspToolComponents::Remove(const platform::_variant_t& index) { list_.remove(index); }

void QMEspToolComponents::RemoveAll() { list_.clear(); }

com_ptr<_QMEspToolComponent> QMEspToolComponents::last() const {
  // at() takes a 0-based index, unlike the 1-based positions of Item, so count - 1 is the last
  // component.
  return list_.empty() ? nullptr : list_.at(list_.count() - 1);
}

// Clearing this list first and the other list afterwards leaves each moved component held by this
// list alone.
void QMEspToolComponents::take_over(QMEspToolComponents& other) {
  RemoveAll();
  for (const auto& component : other.list_) list_.add(component);
  other.RemoveAll();
}

}  // namespace shapeload
