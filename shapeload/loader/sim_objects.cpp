/*
 * Makes the host's simulation objects by class id, asking each class's factory for a new instance
 * of the wanted interface. The factory of each class id is looked up once and kept in classes_,
 * and later objects of that class reuse it. Every new_ method goes through make; the point and
 * line makers then set positions on the new object. A failed or empty creation is raised as
 * _com_error naming the class id.
 */
#include "shapeload/loader/sim_objects.h"

#include "host/interfaces/class_ids.h"
#include "platform/com/activation.h"

namespace shapeload {

template <class i_type>
com_ptr<i_type> sim_objects::make(const platform::com::CLSID& clsid) {
  com_ptr<platform::com::IClassFactory> factory;
  // A class id is added only when it is not found, so there is at most one entry per id.
  for (const auto& kept : classes_)
    if (kept.clsid == clsid) factory = kept.factory;
  if (!factory) {
    factory = platform::com::get_class_object(clsid);
    classes_.push_back({clsid, factory});
  }
  void* made = nullptr;
  const platform::HRESULT hr = factory->CreateInstance(nullptr, i_type::iid, &made);
  // A call that reports success but gives no object is raised as E_UNEXPECTED.
  if (platform::failed(hr) || !made)
    throw platform::_com_error(platform::failed(hr) ? hr : platform::E_UNEXPECTED, std::nullopt,
                               L"The host cannot make a simulation object of the class " +
                                   platform::com::to_wstring(clsid) + L".");
  // CreateInstance gives back a pointer that already carries a reference, so it is adopted and not
  // added to.
  return com_ptr<i_type>::adopt(static_cast<i_type*>(made));
}

com_ptr<host::ISimPoint> sim_objects::new_point(double x, double y, double z) {
  auto point = make<host::ISimPoint>(host::CLSID_SimPoint);
  point->SetXYZ(x, y, z);
  return point;
}

com_ptr<host::ISimLine> sim_objects::new_line(host::ISimPoint& start, host::ISimPoint& end) {
  auto line = make<host::ISimLine>(host::CLSID_SimLine);
  // The given points are wrapped in com_ptr only for these calls.
  line->StartPoint()->TakePosition(com_ptr<host::ISimPoint>(&start));
  line->EndPoint()->TakePosition(com_ptr<host::ISimPoint>(&end));
  return line;
}

com_ptr<host::ISimLine> sim_objects::new_line(double x1, double y1, double z1, double x2, double y2, double z2) {
  auto line = make<host::ISimLine>(host::CLSID_SimLine);
  line->StartPoint()->SetXYZ(x1, y1, z1);
  line->EndPoint()->SetXYZ(x2, y2, z2);
  return line;
}

com_ptr<host::ISimArc> sim_objects::new_arc() { return make<host::ISimArc>(host::CLSID_SimArc); }

com_ptr<host::ISimCircle> sim_objects::new_circle() { return make<host::ISimCircle>(host::CLSID_SimCircle); }

com_ptr<host::ISimProfile> sim_objects::new_profile() { return make<host::ISimProfile>(host::CLSID_SimProfile); }

com_ptr<host::ISimUtility> sim_objects::new_utility() { return make<host::ISimUtility>(host::CLSID_SimUtility); }

com_ptr<host::ISimCoordinateSystem> sim_objects::new_coordinate_system() {
  return make<host::ISimCoordinateSystem>(host::CLSID_SimCoordinateSystem);
}

com_ptr<host::ISimToolPart> sim_objects::new_tool_part() { return make<host::ISimToolPart>(host::CLSID_SimToolPart); }

}  // namespace shapeload
