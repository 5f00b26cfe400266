// A shape kept with its tool: the components as texts in the tool's custom property group
// "QuillmarkGeometry", one group "Component<i>" per component holding "IsCut" and one text
// "Element<j>" per element ("1,S(x,y),E(x,y)" for a line, "2,S(..),E(..),M(..)" for an arc
// through its middle point, "3,S(..),E(..),M(centre)" for a circle through S).
#include <string>

#include "platform/text/text.h"
#include "shapeload/dxf/functions.h"
#include "shapeload/loader/loader_functions.h"
#include "shapeload/loader/loader_messages.h"
#include "shapeload/loader/property_texts.h"
#include "shapeload/loader/shape_readers.h"
#include "shapeload/loader/sim_objects.h"
#include "shapeload/loader/tool_geometry.h"

namespace shapeload {
namespace {

using platform::com::com_cast;

// Kind numbers that open each element text; element_text writes them and element_of chooses the
// element to build from them after parse reads them back.
constexpr long line_kind = 1;
constexpr long arc_kind = 2;
constexpr long circle_kind = 3;

// The name serves as both name and caption of the new property; the empty default value is what
// the component group at the call below gets.
host::com_ptr<host::ICustomProperty> add_visible(host::ICustomProperties& group, const std::wstring& name, long type,
                                                 const platform::_variant_t& value = {}) {
  auto property = group.Add(name, name, type, value);
  property->Visible(true);
  return property;
}

// --- writing -----------------------------------------------------------------------------------

std::wstring circle_text(host::ISimCircle& circle, sim_objects& sim) {
  // A circle is kept as one point on it, written as both S and E, and its centre as M; the point
  // lies one radius along the U axis, so centre (0,0,0), radius 5 and U (1,0,0) give S and E
  // (5,0,0) and M (0,0,0).
  const auto centre = circle.CenterPoint();
  const auto u = circle.AxisU();
  const double r = circle.Radius();
  const auto on_circle = sim.new_point(centre->X() + r * u->X(), centre->Y() + r * u->Y(), centre->Z() + r * u->Z());
  const std::wstring at = point_to_text(*on_circle);
  return L"3,S" + at + L",E" + at + L",M" + point_to_text(*centre);
}

// The element's text; an element that is neither line, arc nor circle is only named "invalid".
std::wstring element_text(const com_ptr<host::ISimElement>& element, sim_objects& sim) {
  // Curve points 1, 2 and 3 are written as S, E and M; for an arc the reader passes M as the point
  // the arc goes through.
  switch (element->ElementType()) {
    case host::element_line: {
      const auto curve = com_cast<host::ISimCurve>(element);
      return L"1,S" + point_to_text(*curve->PointAt(1)) + L",E" + point_to_text(*curve->PointAt(2));
    }
    case host::element_arc: {
      const auto curve = com_cast<host::ISimCurve>(element);
      return L"2,S" + point_to_text(*curve->PointAt(1)) + L",E" + point_to_text(*curve->PointAt(2)) + L",M" +
             point_to_text(*curve->PointAt(3));
    }
    case host::element_circle: return circle_text(*com_cast<host::ISimCircle>(element), sim);
    default: return L"invalid";
  }
}

// --- reading -----------------------------------------------------------------------------------

double val_of(std::wstring_view text) { return Functions::val(platform::text::wide_to_utf8(text)); }

// One element text taken apart: its kind and the points named S, E and M.
struct element_parts {
  // Stays -1 when the text has no comma or starts with one.
  long kind = -1;
  com_ptr<host::ISimPoint> start, end, middle;
  std::wstring rest;  // what is left of the text once the points are read
};

// After the kind, each round cuts the text after the last closing bracket, trims it, drops one
// leading comma, and reads a key before "(" and a point from "(" up to, not including, ")".
// "2,S(0,0),E(1,0),M(0.5,0.5)" gives kind 2 and the three points. Keys are upper-cased, so "s(..)"
// counts as S; an unknown key's point is read and dropped, and a repeated key keeps its last
// point.
element_parts parse(std::wstring text, sim_objects& sim) {
  element_parts parts;
  std::size_t comma = text.find(L',');
  if (comma == std::wstring::npos || comma == 0) {
    parts.rest = text;
    return parts;
  }
  parts.kind = Functions::whole_number<std::int32_t>(val_of(std::wstring_view(text).substr(0, comma)));
  std::size_t up_to = comma;  // the points start after this position
  // up_to is a position in the text as it was last cut, which is the text the next round cuts
  // again.
  while (up_to + 1 < text.size()) {
    text = std::wstring(platform::text::trim_spaces(std::wstring_view(text).substr(up_to + 1)));
    if (text.starts_with(L',')) text = std::wstring(platform::text::trim_spaces(std::wstring_view(text).substr(1)));
    const std::size_t open = text.find(L'(');
    // A text with no "(" or with nothing before it has no key, so reading ends and the remainder
    // goes to rest.
    if (open == std::wstring::npos || open == 0) break;
    const std::size_t close = text.find(L')');
    if (close == std::wstring::npos || open >= close) break;
    const std::wstring key =
        platform::text::to_upper(platform::text::trim_spaces(std::wstring_view(text).substr(0, open)));
    const auto point = text_to_point(std::wstring_view(text).substr(open, close - open), sim);
    if (key == L"S") parts.start = point;
    else if (key == L"E") parts.end = point;
    else if (key == L"M") parts.middle = point;
    up_to = close;
  }
  parts.rest = text;
  return parts;
}

// The radius is the distance in space from the centre to the given point, but U is only the XY
// part of that direction divided by it, and V is U turned a quarter turn; centre (0,0) and point
// (0,3) give radius 3, U (0,1,0) and V (-1,0,0). With radius 0 the axes stay as the new circle had
// them.
com_ptr<host::ISimCircle> circle_through(host::ISimPoint& on_circle, host::ISimPoint& centre, sim_objects& sim) {
  const auto circle = sim.new_circle();
  circle->CenterPoint()->TakePosition(com_ptr<host::ISimPoint>(&centre));
  const double r = Functions::SimPointDistance(centre, on_circle);
  circle->Radius(r);
  if (r > 0) {
    const double ux = (on_circle.X() - centre.X()) / r, uy = (on_circle.Y() - centre.Y()) / r;
    circle->AxisU()->SetXYZ(ux, uy, 0);
    circle->AxisV()->SetXYZ(-uy, ux, 0);
  }
  return circle;
}

// Turns element texts into elements with one utility object for all arcs and notes whether any arc
// had to become a line.
class property_shape_reader {
 public:
  explicit property_shape_reader(sim_objects& sim) : sim_(sim) {}

  // The element of one text; none, after a box that says why, for a text it cannot use.
  com_ptr<host::ISimElement> element_of(const std::wstring& text) {
    // Every kind needs both S and E; the message shows what was left of the text when reading
    // stopped.
    const element_parts parts = parse(text, sim_);
    if (!parts.start || !parts.end) {
      show_library_message(L"No Points  ElementStr=" + parts.rest, platform::window::MB_OK);
      return {};
    }
    if (parts.kind == line_kind) return sim_.new_line(*parts.start, *parts.end);
    // A circle text without M falls through to the next check and is reported as an invalid type.
    if (parts.kind == circle_kind && parts.middle) return circle_through(*parts.start, *parts.middle, sim_);
    if (parts.kind != arc_kind) {
      show_library_message(L"Invalid Elementtype", platform::window::MB_OK);
      return {};
    }
    // An arc text without M gives none, and no message.
    if (!parts.middle) return {};
    return Functions::arc_or_line_through(*utility_, sim_, parts.start, parts.middle, parts.end, arc_replaced_);
  }

  bool arc_replaced() const { return arc_replaced_; }

 private:
  sim_objects& sim_;
  // Initialising from sim_ works because sim_ is declared first and so is bound before this
  // member.
  const com_ptr<host::ISimUtility> utility_ = sim_.new_utility();
  // arc_or_line_through only ever sets this to true, so it tells whether any arc read by this
  // reader was replaced.
  bool arc_replaced_ = false;
};

}  // namespace

// The group is emptied by removing its first item until none are left; components are then written
// as Component1, Component2 and so on in list order, with elements numbered from 1 within each. A
// component without a profile throws after the earlier components have been written.
void write_shape_properties(QMEspToolComponents& from, host::ICustomProperties& group, sim_objects& sim) {
  while (group.Count() >= 1) group.Remove(platform::_variant_t(1));
  long i = 0;
  for (const auto& component : from.items()) {
    const auto content = content_of(component);
    const auto component_group =
        add_visible(group, L"Component" + std::to_wstring(++i), host::property_group)->Properties();
    add_visible(*component_group, L"IsCut", host::property_long, platform::_variant_t::of_i4(content->IsCut()));
    const auto profile = content->profile();
    if (!profile) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"A component has no profile.");
    for (long j = 1; j <= profile->Count(); ++j)
      add_visible(*component_group, L"Element" + std::to_wstring(j), host::property_text,
                  platform::_variant_t(element_text(profile->Item(j), sim)));
  }
}

// Members are matched by name prefix and type, in any order; IsCut stays 0 when absent, which
// AddComponent turns into 3. A component none of whose element texts can be used is not added.
long read_shape_properties(host::ICustomProperties& group, QMEspToolComponents& into, sim_objects& sim) {
  property_shape_reader reader(sim);
  for (long i = 1; i <= group.Count(); ++i) {
    const auto property = group.Item(platform::_variant_t(static_cast<int>(i)));
    if (!property->Name().starts_with(L"Component") || property->Type() != host::property_group) continue;
    long is_cut = 0;
    com_ptr<host::ISimProfile> profile;
    const auto members = property->Properties();
    for (long k = 1; k <= members->Count(); ++k) {
      const auto member = members->Item(platform::_variant_t(static_cast<int>(k)));
      const std::wstring name = member->Name();
      if (name.starts_with(L"Element") && member->Type() == host::property_text) {
        if (const auto element = reader.element_of(member->Value().to_text())) {
          if (!profile) profile = sim.new_profile();
          profile->Add(element);
        }
      } else if (name.starts_with(L"IsCut") && member->Type() == host::property_long) {
        is_cut = member->Value().to_int();
      }
    }
    if (profile) into.AddComponent(is_cut, profile);
  }
  // One replaced arc anywhere marks the whole load.
  return reader.arc_replaced() ? load_result::properties_arc_replaced : load_result::loaded;
}

}  // namespace shapeload
