#pragma once
// The document's drawing: points, line segments and arcs that a client draws into the document
// (the shape loader draws loaded shapes there when asked to debug them). Each graphic object has a
// layer, a line style, a line weight, a colour and custom properties.
#include "host/interfaces/common.h"
#include "host/interfaces/custom_properties.h"

namespace host {

struct ILayer : IDispatch {
  QM_INTERFACE(ILayer, IDispatch, "{8485AC84-140A-44BD-BB8F-03A7BCD87C17}");
  virtual std::wstring Name() = 0;
};

struct IGraphicPoint : IDispatch {
  QM_INTERFACE(IGraphicPoint, IDispatch, "{D5F01BD1-1868-45C9-8D97-CFBCA74432C0}");
  virtual double X() = 0;
  virtual double Y() = 0;
  virtual double Z() = 0;
};

struct IGraphicObject : IDispatch {
  QM_INTERFACE(IGraphicObject, IDispatch, "{833FD492-1359-4A4A-9716-6ECE7E07A793}");
  virtual com_ptr<ILayer> Layer() = 0;
  virtual void Layer(const com_ptr<ILayer>& layer) = 0;
  virtual long LineStyle() = 0;
  virtual void LineStyle(long style) = 0;
  virtual long LineWeight() = 0;
  virtual void LineWeight(long weight) = 0;
  virtual long Color() = 0;
  virtual void Color(long color) = 0;
  virtual com_ptr<ICustomProperties> CustomProperties() = 0;
};

struct IGraphicSegment : IGraphicObject {
  QM_INTERFACE(IGraphicSegment, IGraphicObject, "{60551039-BCB1-4796-9604-8964A2CEE435}");
  virtual com_ptr<IGraphicPoint> StartPoint() = 0;
  virtual com_ptr<IGraphicPoint> EndPoint() = 0;
};

// An arc around its centre from its start to its end angle (radians), in the plane of its two
// axis vectors U and V: the point at angle t is centre + radius (cos t U + sin t V).
struct IGraphicArc : IGraphicObject {
  QM_INTERFACE(IGraphicArc, IGraphicObject, "{367328B2-1774-4F0E-BE77-7C951942761F}");
  virtual com_ptr<IGraphicPoint> CenterPoint() = 0;
  virtual double Radius() = 0;
  virtual double StartAngle() = 0;
  virtual double EndAngle() = 0;
  // The six components of the axes, in this order: Ux, Uy, Uz, Vx, Vy, Vz (new arcs: U along X,
  // V along Y). Index 1 to 6; any other fails with E_INVALIDARG.
  virtual double Axis(long index) = 0;
  virtual void Axis(long index, double value) = 0;
};

struct IGraphicSegments : IDispatch {
  QM_INTERFACE(IGraphicSegments, IDispatch, "{B1F58AD4-6950-4977-9EE1-328F22E2DA02}");
  virtual long Count() = 0;
  virtual com_ptr<IGraphicSegment> Item(const _variant_t& index) = 0;
  // A segment from the first to the second point, on the active layer.
  virtual com_ptr<IGraphicSegment> Add(const com_ptr<IGraphicPoint>& start, const com_ptr<IGraphicPoint>& end) = 0;
};

struct IGraphicArcs : IDispatch {
  QM_INTERFACE(IGraphicArcs, IDispatch, "{45AE1014-E25E-457F-A0D9-69C82CD67887}");
  virtual long Count() = 0;
  virtual com_ptr<IGraphicArc> Item(const _variant_t& index) = 0;
  // An arc around the point, on the active layer; a radius that is not above 0 fails with
  // E_INVALIDARG.
  virtual com_ptr<IGraphicArc> Add(const com_ptr<IGraphicPoint>& center, double radius, double start_angle,
                                   double end_angle) = 0;
};

}  // namespace host
