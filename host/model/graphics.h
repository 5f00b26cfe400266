#pragma once
// The document's drawing: graphic points, segments and arcs on layers.
#include <array>
#include <string>

#include "host/interfaces/graphics.h"
#include "host/model/custom_properties.h"
#include "platform/com/collection.h"
#include "platform/com/object.h"

namespace host::model {

class layer final : public platform::com::object<layer, ILayer> {
 public:
  explicit layer(std::wstring name) : name_(std::move(name)) {}
  std::wstring Name() override { return name_; }

 private:
  std::wstring name_;
};

class graphic_point final : public platform::com::object<graphic_point, IGraphicPoint> {
 public:
  graphic_point(double x, double y, double z) : xyz{x, y, z} {}
  double X() override { return xyz[0]; }
  double Y() override { return xyz[1]; }
  double Z() override { return xyz[2]; }
  std::array<double, 3> xyz;
};

// What segments and arcs have in common.
struct graphic_attributes {
  com_ptr<ILayer> layer;
  long line_style = 0;
  long line_weight = 0;
  long color = 0;
  com_ptr<custom_properties> properties = platform::com::make_object<custom_properties>();
};

// The members of IGraphicObject for segments and arcs.
template <class interface_type>
class graphic_object_members : public interface_type {
 public:
  using implements = interface_type;
  com_ptr<ILayer> Layer() override { return attributes.layer; }
  void Layer(const com_ptr<ILayer>& value) override { attributes.layer = value; }
  long LineStyle() override { return attributes.line_style; }
  void LineStyle(long value) override { attributes.line_style = value; }
  long LineWeight() override { return attributes.line_weight; }
  void LineWeight(long value) override { attributes.line_weight = value; }
  long Color() override { return attributes.color; }
  void Color(long value) override { attributes.color = value; }
  com_ptr<ICustomProperties> CustomProperties() override { return attributes.properties; }

  graphic_attributes attributes;
};

class graphic_segment final : public platform::com::object<graphic_segment, graphic_object_members<IGraphicSegment>> {
 public:
  graphic_segment(com_ptr<IGraphicPoint> start, com_ptr<IGraphicPoint> end, com_ptr<ILayer> on)
      : start_(std::move(start)), end_(std::move(end)) {
    attributes.layer = std::move(on);
  }
  com_ptr<IGraphicPoint> StartPoint() override { return start_; }
  com_ptr<IGraphicPoint> EndPoint() override { return end_; }

 private:
  com_ptr<IGraphicPoint> start_, end_;
};

class graphic_arc final : public platform::com::object<graphic_arc, graphic_object_members<IGraphicArc>> {
 public:
  graphic_arc(com_ptr<IGraphicPoint> center, double radius, double start, double end, com_ptr<ILayer> on)
      : center_(std::move(center)), radius_(radius), start_(start), end_(end) {
    attributes.layer = std::move(on);
  }
  com_ptr<IGraphicPoint> CenterPoint() override { return center_; }
  double Radius() override { return radius_; }
  double StartAngle() override { return start_; }
  double EndAngle() override { return end_; }
  double Axis(long index) override;
  void Axis(long index, double value) override;

  std::array<double, 6> axes{1, 0, 0, 0, 1, 0};

 private:
  com_ptr<IGraphicPoint> center_;
  double radius_, start_, end_;
};

class graphic_segments final : public platform::com::object<graphic_segments, IGraphicSegments> {
 public:
  explicit graphic_segments(com_ptr<ILayer> active) : active_(std::move(active)) {}
  long Count() override { return static_cast<long>(list.count()); }
  com_ptr<IGraphicSegment> Item(const _variant_t& index) override { return list.item(index); }
  com_ptr<IGraphicSegment> Add(const com_ptr<IGraphicPoint>& start, const com_ptr<IGraphicPoint>& end) override;

  platform::com::item_list<IGraphicSegment> list;

 private:
  com_ptr<ILayer> active_;
};

class graphic_arcs final : public platform::com::object<graphic_arcs, IGraphicArcs> {
 public:
  explicit graphic_arcs(com_ptr<ILayer> active) : active_(std::move(active)) {}
  long Count() override { return static_cast<long>(list.count()); }
  com_ptr<IGraphicArc> Item(const _variant_t& index) override { return list.item(index); }
  com_ptr<IGraphicArc> Add(const com_ptr<IGraphicPoint>& center, double radius, double start_angle,
                           double end_angle) override;

  platform::com::item_list<IGraphicArc> list;

 private:
  com_ptr<ILayer> active_;
};

// The drawing of one document: its active layer and its segments and arcs.
struct drawing {
  drawing();
  com_ptr<layer> active_layer;
  com_ptr<graphic_segments> segments;
  com_ptr<graphic_arcs> arcs;
};

}  // namespace host::model
