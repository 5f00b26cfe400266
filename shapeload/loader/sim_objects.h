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

class SimObjects {
 public:
  com_ptr<host::ISimPoint> NewPoint(double x, double y, double z);
  // A line whose ends take over the positions of the two points.
  com_ptr<host::ISimLine> NewLine(host::ISimPoint& start, host::ISimPoint& end);
  com_ptr<host::ISimLine> NewLine(double x1, double y1, double z1, double x2, double y2, double z2);
  com_ptr<host::ISimArc> NewArc();
  com_ptr<host::ISimCircle> NewCircle();
  com_ptr<host::ISimProfile> NewProfile();
  com_ptr<host::ISimUtility> NewUtility();
  com_ptr<host::ISimCoordinateSystem> NewCoordinateSystem();
  com_ptr<host::ISimToolPart> NewToolPart();

 private:
  template <class I>
  com_ptr<I> Make(const platform::com::CLSID& clsid);

  struct KeptClass {
    platform::com::CLSID clsid;
    com_ptr<platform::com::IClassFactory> factory;
  };
  std::vector<KeptClass> classes_;
};

using SharedSimObjects = std::shared_ptr<SimObjects>;

}  // namespace shapeload
