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

constexpr long kLineKind = 1;
constexpr long kArcKind = 2;
constexpr long kCircleKind = 3;

host::com_ptr<host::ICustomProperty> AddVisible(host::ICustomProperties& group, const std::wstring& name, long type,
                                                const platform::_variant_t& value = {}) {
  auto property = group.Add(name, name, type, value);
  property->Visible(true);
  return property;
}

// --- writing -----------------------------------------------------------------------------------

std::wstring CircleText(host::ISimCircle& circle, SimObjects& sim) {
  const auto centre = circle.CenterPoint();
  const auto u = circle.AxisU();
  const double r = circle.Radius();
  const auto onCircle = sim.NewPoint(centre->X() + r * u->X(), centre->Y() + r * u->Y(), centre->Z() + r * u->Z());
  const std::wstring at = PointToText(*onCircle);
  return L"3,S" + at + L",E" + at + L",M" + PointToText(*centre);
}

// The element's text; an element that is neither line, arc nor circle is only named "invalid".
std::wstring ElementText(const com_ptr<host::ISimElement>& element, SimObjects& sim) {
  switch (element->ElementType()) {
    case host::element_line: {
      const auto curve = com_cast<host::ISimCurve>(element);
      return L"1,S" + PointToText(*curve->PointAt(1)) + L",E" + PointToText(*curve->PointAt(2));
    }
    case host::element_arc: {
      const auto curve = com_cast<host::ISimCurve>(element);
      return L"2,S" + PointToText(*curve->PointAt(1)) + L",E" + PointToText(*curve->PointAt(2)) + L",M" +
             PointToText(*curve->PointAt(3));
    }
    case host::element_circle:
      return CircleText(*com_cast<host::ISimCircle>(element), sim);
    default:
      return L"invalid";
  }
}

// --- reading -----------------------------------------------------------------------------------

double ValOf(std::wstring_view text) { return Functions::Val(platform::text::wide_to_utf8(text)); }

// One element text taken apart: its kind and the points named S, E and M.
struct ElementParts {
  long kind = -1;
  com_ptr<host::ISimPoint> start, end, middle;
  std::wstring rest;  // what is left of the text once the points are read
};

ElementParts Parse(std::wstring text, SimObjects& sim) {
  ElementParts parts;
  std::size_t comma = text.find(L',');
  if (comma == std::wstring::npos || comma == 0) {
    parts.rest = text;
    return parts;
  }
  parts.kind = Functions::WholeNumber<std::int32_t>(ValOf(std::wstring_view(text).substr(0, comma)));
  std::size_t upTo = comma;  // the points start after this position
  while (upTo + 1 < text.size()) {
    text = std::wstring(Functions::TrimSpaces(std::wstring_view(text).substr(upTo + 1)));
    if (text.starts_with(L',')) text = std::wstring(Functions::TrimSpaces(std::wstring_view(text).substr(1)));
    const std::size_t open = text.find(L'(');
    if (open == std::wstring::npos || open == 0) break;
    const std::size_t close = text.find(L')');
    if (close == std::wstring::npos || open >= close) break;
    const std::wstring key = platform::text::to_upper(Functions::TrimSpaces(std::wstring_view(text).substr(0, open)));
    const auto point = TextToPoint(std::wstring_view(text).substr(open, close - open), sim);
    if (key == L"S") parts.start = point;
    else if (key == L"E") parts.end = point;
    else if (key == L"M") parts.middle = point;
    upTo = close;
  }
  parts.rest = text;
  return parts;
}

com_ptr<host::ISimCircle> CircleThrough(host::ISimPoint& onCircle, host::ISimPoint& centre, SimObjects& sim) {
  const auto circle = sim.NewCircle();
  circle->CenterPoint()->TakePosition(com_ptr<host::ISimPoint>(&centre));
  const double r = Functions::SimPointDistance(centre, onCircle);
  circle->Radius(r);
  if (r > 0) {
    const double ux = (onCircle.X() - centre.X()) / r, uy = (onCircle.Y() - centre.Y()) / r;
    circle->AxisU()->SetXYZ(ux, uy, 0);
    circle->AxisV()->SetXYZ(-uy, ux, 0);
  }
  return circle;
}

class PropertyShapeReader {
 public:
  explicit PropertyShapeReader(SimObjects& sim) : sim_(sim) {}

  // The element of one text; none, after a box that says why, for a text it cannot use.
  com_ptr<host::ISimElement> ElementOf(const std::wstring& text) {
    const ElementParts parts = Parse(text, sim_);
    if (!parts.start || !parts.end) {
      ShowLibraryMessage(L"No Points  ElementStr=" + parts.rest, platform::window::MB_OK);
      return {};
    }
    if (parts.kind == kLineKind) return sim_.NewLine(*parts.start, *parts.end);
    if (parts.kind == kCircleKind && parts.middle) return CircleThrough(*parts.start, *parts.middle, sim_);
    if (parts.kind != kArcKind) {
      ShowLibraryMessage(L"Invalid Elementtype", platform::window::MB_OK);
      return {};
    }
    if (!parts.middle) return {};
    return Functions::ArcOrLineThrough(*utility_, sim_, parts.start, parts.middle, parts.end, arcReplaced_);
  }

  bool ArcReplaced() const { return arcReplaced_; }

 private:
  SimObjects& sim_;
  const com_ptr<host::ISimUtility> utility_ = sim_.NewUtility();
  bool arcReplaced_ = false;
};

}  // namespace

void WriteShapeProperties(QMEspToolComponents& from, host::ICustomProperties& group, SimObjects& sim) {
  while (group.Count() >= 1) group.Remove(platform::_variant_t(1));
  long i = 0;
  for (const auto& component : from.items()) {
    const auto content = ContentOf(component);
    const auto componentGroup =
        AddVisible(group, L"Component" + std::to_wstring(++i), host::property_group)->Properties();
    AddVisible(*componentGroup, L"IsCut", host::property_long, platform::_variant_t::of_i4(content->IsCut()));
    const auto profile = content->profile();
    if (!profile) throw platform::_com_error(platform::E_POINTER, std::nullopt, L"A component has no profile.");
    for (long j = 1; j <= profile->Count(); ++j)
      AddVisible(*componentGroup, L"Element" + std::to_wstring(j), host::property_text,
                 platform::_variant_t(ElementText(profile->Item(j), sim)));
  }
}

long ReadShapeProperties(host::ICustomProperties& group, QMEspToolComponents& into, SimObjects& sim) {
  PropertyShapeReader reader(sim);
  for (long i = 1; i <= group.Count(); ++i) {
    const auto property = group.Item(platform::_variant_t(static_cast<int>(i)));
    if (!property->Name().starts_with(L"Component") || property->Type() != host::property_group) continue;
    long isCut = 0;
    com_ptr<host::ISimProfile> profile;
    const auto members = property->Properties();
    for (long k = 1; k <= members->Count(); ++k) {
      const auto member = members->Item(platform::_variant_t(static_cast<int>(k)));
      const std::wstring name = member->Name();
      if (name.starts_with(L"Element") && member->Type() == host::property_text) {
        if (const auto element = reader.ElementOf(member->Value().to_text())) {
          if (!profile) profile = sim.NewProfile();
          profile->Add(element);
        }
      } else if (name.starts_with(L"IsCut") && member->Type() == host::property_long) {
        isCut = member->Value().to_int();
      }
    }
    if (profile) into.AddComponent(isCut, profile);
  }
  return reader.ArcReplaced() ? load_result::kPropertiesArcReplaced : load_result::kLoaded;
}

}  // namespace shapeload
