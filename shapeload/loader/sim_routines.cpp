// Custom properties by name, and distances and extremes of the host's simulation geometry.
#include <cmath>

#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/sim_objects.h"

namespace shapeload::Functions {

// A null collection and any error from Item both give none, so callers test the result instead of
// catching.
host::com_ptr<host::ICustomProperty> GetPropertyByName(const host::com_ptr<host::ICustomProperties>& properties,
                                                       std::wstring_view name) {
  if (!properties) return {};
  try {
    // The name goes in as a text variant, so the lookup is by key and not by position.
    return properties->Item(platform::_variant_t(name));
  } catch (...) {
    return {};  // no such property, or a collection that cannot be asked: either way none
  }
}

double SimPointDistance(host::ISimPoint& a, host::ISimPoint& b) {
  const double dx = b.X() - a.X(), dy = b.Y() - a.Y(), dz = b.Z() - a.Z();
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Each point is passed twice to ArcThroughPoints. If that raises _com_error or gives no arc, a
// line from start to end takes its place and replaced is set; it is never cleared here.
host::com_ptr<host::ISimElement> arc_or_line_through(host::ISimUtility& utility, sim_objects& sim,
                                                     const host::com_ptr<host::ISimPoint>& start,
                                                     const host::com_ptr<host::ISimPoint>& middle,
                                                     const host::com_ptr<host::ISimPoint>& end, bool& replaced) {
  host::com_ptr<host::ISimArc> arc;
  try {
    arc = utility.ArcThroughPoints(start, start, middle, middle, end, end);
  } catch (const platform::_com_error&) {
    // Points on one line give no arc; the straight line stands in for it below.
  }
  if (!arc) {
    replaced = true;
    return sim.new_line(*start, *end);
  }
  const auto arc_start = utility.ExtremityPoint(arc, 1);
  // When the arc's first extremity is nearer end than start, the arc is reversed so it runs from
  // start to end.
  if (SimPointDistance(*arc_start, *end) < SimPointDistance(*arc_start, *start)) arc->Reverse();
  return arc;
}

// With max_x 50 and step 0.001 there would be 50000 steps, at least 10000, so the step becomes
// 50/9999, about 0.005. A step of zero or less gives the coarser step whenever max_x is positive;
// max_x of zero or less, including -1 from ProfileMaxX, gives none.
std::optional<double> coarser_step(double max_x, double step) {
  constexpr double most_steps = 10000, coarser_steps = 9999;
  if (max_x <= 0) return std::nullopt;
  if (step > 0 && max_x / step < most_steps) return std::nullopt;
  return max_x / coarser_steps;
}

// Only the end points of lines and arcs count, so an arc bulging past its ends is measured at its
// ends, and circles and other elements are left out. With no line or arc, high stays below low and
// -1 is returned.
double ProfileMaxX(host::ISimProfile& profile, sim_objects& sim) {
  double low = 10000000, high = -10000000;
  const auto take = [&](double x) {
    if (x < low) low = x;
    if (x > high) high = x;
  };
  for (long i = 1; i <= profile.Count(); ++i) {
    const auto element = profile.Item(i);
    switch (element->ElementType()) {
      case host::element_line: {
        const auto line = platform::com::com_cast<host::ISimLine>(element);
        take(line->StartPoint()->X());
        take(line->EndPoint()->X());
        break;
      }
      case host::element_arc: {
        const auto start = sim.new_point(0, 0, 0), end = sim.new_point(0, 0, 0);
        platform::com::com_cast<host::ISimArc>(element)->GetEndPoints(start, end);
        take(start->X());
        take(end->X());
        break;
      }
      default: break;
    }
  }
  return high >= low ? high : -1;
}

}  // namespace shapeload::Functions
