#pragma once
// New simulation objects of the host, made by their class ids. A load makes hundreds of them, so
// the maker keeps each class's class object once it has found it through the registry, as a COM
// client keeps what CoGetClassObject gave it; one maker serves a loader object and its shapes for
// their whole life. Every failure is the host's _com_error.
#include <memory>
#include <vector>

#include "host/interfaces/sim_geometry.h"
#include "host/interfaces/simulation.h"
#include "platform/com/server.h"

namespace shapeload {

using host::com_ptr;

class sim_objects {
 public:
  com_ptr<host::ISimPoint> new_point(double x, double y, double z);
  // A line whose ends take over the positions of the two points.
  com_ptr<host::ISimLine> new_line(host::ISimPoint& start, host::ISimPoint& end);
  com_ptr<host::ISimLine> new_line(double x1, double y1, double z1, double x2, double y2, double z2);
  com_ptr<host::ISimArc> new_arc();
  com_ptr<host::ISimCircle> new_circle();
  com_ptr<host::ISimProfile> new_profile();
  com_ptr<host::ISimUtility> new_utility();
  com_ptr<host::ISimCoordinateSystem> new_coordinate_system();
  com_ptr<host::ISimToolPart> new_tool_part();

 private:
  template <class i_type>
  com_ptr<i_type> make(const platform::com::CLSID& clsid);

  struct kept_class {
    platform::com::CLSID clsid;
    com_ptr<platform::com::IClassFactory> factory;
  };
  std::vector<kept_class> classes_;
};

using shared_sim_objects = std::shared_ptr<sim_objects>;

}  // namespace shapeload
