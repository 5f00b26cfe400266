// A loaded shape drawn into a document, for looking at what was loaded: each line and arc of the
// components becomes a segment or arc of the drawing, coloured by its layer and named by a custom
// property "<ToolID>.<component>.<element>".
#include <string>

#include "shapeload/loader/shape_readers.h"

namespace shapeload {
namespace {

using platform::com::com_cast;

long layer_colour(long is_cut) {
  switch (is_cut) {
    case cut: return host::rgb(255, 255, 0);
    case shank: return host::rgb(150, 150, 150);
    default: return host::rgb(0, 0, 255);
  }
}

com_ptr<host::IGraphicPoint> document_point(host::IDocument& doc, host::ISimPoint& point) {
  return doc.GetPoint(point.X(), point.Y(), point.Z());
}

// The element as a graphic object of the document; none for an element that is no line or arc.
com_ptr<host::IGraphicObject> draw(host::IDocument& doc, const com_ptr<host::ISimElement>& element) {
  switch (element->ElementType()) {
    case host::element_line: {
      const auto line = com_cast<host::ISimLine>(element);
      return doc.Segments()->Add(document_point(doc, *line->StartPoint()), document_point(doc, *line->EndPoint()));
    }
    case host::element_arc: {
      const auto arc = com_cast<host::ISimArc>(element);
      const auto drawn =
          doc.Arcs()->Add(document_point(doc, *arc->CenterPoint()), arc->Radius(), arc->StartAngle(), arc->EndAngle());
      const auto u = arc->AxisU(), v = arc->AxisV();
      const double axes[] = {u->X(), u->Y(), u->Z(), v->X(), v->Y(), v->Z()};
      for (long i = 1; i <= 6; ++i) drawn->Axis(i, axes[i - 1]);
      return drawn;
    }
    default: return {};
  }
}

}  // namespace

void draw_shape(const std::wstring& tool_id, QMEspToolComponents& from, host::IDocument& doc) {
  long i = 0;
  for (const auto& component : from.items()) {
    ++i;
    const auto content = content_of(component);
    const auto profile = content->profile();
    if (!profile) continue;
    for (long j = 1; j <= profile->Count(); ++j) {
      const auto drawn = draw(doc, profile->Item(j));
      if (!drawn) continue;
      drawn->Layer(doc.ActiveLayer());
      drawn->LineStyle(0);
      drawn->LineWeight(0);
      drawn->Color(layer_colour(content->IsCut()));
      const std::wstring name = L"QMEspToolGeometry";
      drawn->CustomProperties()->Add(
          name, name, host::property_text,
          platform::_variant_t(tool_id + L"." + std::to_wstring(i) + L"." + std::to_wstring(j)));
    }
  }
  doc.Refresh();
}

}  // namespace shapeload
