#include "host/model/graphics.h"

#include "host/model/errors.h"

namespace host::model {

using platform::com::make_object;

double graphic_arc::Axis(long index) {
  if (index < 1 || index > 6) fail(platform::E_INVALIDARG, L"An arc has the axis components 1 to 6.");
  return axes[static_cast<std::size_t>(index - 1)];
}

void graphic_arc::Axis(long index, double value) {
  if (index < 1 || index > 6) fail(platform::E_INVALIDARG, L"An arc has the axis components 1 to 6.");
  axes[static_cast<std::size_t>(index - 1)] = value;
}

com_ptr<IGraphicSegment> graphic_segments::Add(const com_ptr<IGraphicPoint>& start, const com_ptr<IGraphicPoint>& end) {
  if (!start || !end) fail(platform::E_POINTER, L"A segment needs two points.");
  com_ptr<IGraphicSegment> added = make_object<graphic_segment>(start, end, active_);
  list.add(added);
  return added;
}

com_ptr<IGraphicArc> graphic_arcs::Add(const com_ptr<IGraphicPoint>& center, double radius, double start_angle,
                                       double end_angle) {
  if (!center) fail(platform::E_POINTER, L"An arc needs its centre.");
  if (!(radius > 0)) fail(platform::E_INVALIDARG, L"An arc needs a radius above 0.");
  com_ptr<IGraphicArc> added = make_object<graphic_arc>(center, radius, start_angle, end_angle, active_);
  list.add(added);
  return added;
}

drawing::drawing()
    : active_layer(make_object<layer>(L"Default")),
      segments(make_object<graphic_segments>(active_layer)),
      arcs(make_object<graphic_arcs>(active_layer)) {}

}  // namespace host::model
