#pragma once
// The drawing of one tool's outline, part by part. The object lives for the run and holds what the
// part drawings share: the contour table, the X at which the next part starts and the corner
// radius carried over from a kind 13 part.
//
// For one tool: FillGeo each part row, BuildPartContour each part in the order of the parts query
// (first_part only for the first), then table.CloseContour() and table.CleanContour(); the outline
// is then elements 1 to CloseContour's result - 1.
#include <cstdint>
#include <functional>
#include <string_view>

#include "shapegen/geometry/contour_table.h"
#include "shapegen/geometry/part_record.h"

namespace shapegen {

// How the drawing shows an error to the user: the program's own message box. The geometry shows
// nothing itself.
using error_shower = std::function<void(std::wstring_view text)>;

class tool_drawing {
 public:
  explicit tool_drawing(error_shower show_error) : show_error_(std::move(show_error)) {}

  // Appends the part's outline, chosen by its Masknr: kinds 1 to 9 and 12 draw, 13 only carries
  // its corner radius on, any other kind draws nothing. The first part of a tool starts a new,
  // empty outline. Afterwards RunningPosition moves by the part's advance (kinds 1 to 9 and 12).
  // Returns ElementIndex, the first free slot. A calculation without a valid result raises a
  // run_time_exception; the elements drawn before it stay in the table. Kind 7 changes the part's
  // NECKDIA. A holder (kind 9) without a diameter is shown through the drawing's error_shower and
  // drawn without outline.
  std::int16_t BuildPartContour(PartRecord& part, bool first_part, const unit_flags& units);

  ContourTable table;
  float RunningPosition = 0.0f;  // the X at which the next part starts
  float CarriedRadius = 0.0f;    // the corner radius left by the last kind 13 part

 private:
  error_shower show_error_;
};

}  // namespace shapegen
