#pragma once
// One element of a tool's outline. Coordinates: X along the tool axis (the tip at 0, the tool
// running towards -X), Y the distance from the axis; lengths in the tool's unit, angles in radians.
#include <cstdint>

namespace shapegen {

// Values of ContourElement::kind.
inline constexpr std::int16_t empty_element = 0;
inline constexpr std::int16_t line_element = 1;
inline constexpr std::int16_t arc_element = 2;

// Layer codes of outline elements and shape components; 0 marks a slot that was never written.
inline constexpr std::int16_t layer_cut = 1;
inline constexpr std::int16_t layer_shank = 2;
inline constexpr std::int16_t layer_no_cut = 3;

struct ContourElement {
  std::int16_t kind = empty_element;
  float x1 = 0.0f;  // start point
  float y1 = 0.0f;
  float x2 = 0.0f;  // end point
  float y2 = 0.0f;
  float PMIDX = 0.0f;  // a point on the arc between start and end (arcs only)
  float PMIDY = 0.0f;
  float RAD = 0.0f;  // arc radius
  float SA = 0.0f;   // arc start and end angle
  float EA = 0.0f;
  float MIDX = 0.0f;  // arc centre
  float MIDY = 0.0f;
  std::int16_t layer = 0;
};

}  // namespace shapegen
