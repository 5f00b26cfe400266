/*
 * Keeps the outline in a vector indexed from slot 0, with element_index_ as the write cursor.
 * Drawing code fills current() and calls NextElement, which either advances to a cleared slot or
 * leaves the cursor so the same slot is overwritten. The other members then edit the slots in
 * place. Every access goes through at(), so a slot beyond the vector throws.
 */
#include "shapegen/geometry/contour_table.h"

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

// The vector always holds one slot more than capacity_, so slot capacity_ exists.
constexpr int growth = 100;

point start_of(const ContourElement& e) { return {e.x1, e.y1}; }
point end_of(const ContourElement& e) { return {e.x2, e.y2}; }

}  // namespace

void ContourTable::restart() {
  slots_.clear();
  capacity_ = 0;
  element_index_ = 0;
}

void ContourTable::NextElement() {
  // With the cursor at 0 nothing is tested; right after restart slot 0 does not exist yet, and
  // current() would throw.
  if (element_index_ > 0) {
    const ContourElement& e = current();
    // Every test is evaluated, none cut short, so an overflow in any of them raises its error.
    const bool runs_towards_plus_x = IsClearlyLess(e.x1, e.x2);
    const bool arc_point_behind_start = IsClearlyLess(e.PMIDX, e.x1);
    if (runs_towards_plus_x && e.kind >= line_element && (e.kind != arc_element || arc_point_behind_start)) return;
  }
  element_index_ = add_int16(element_index_, 1);
  // Example: from an empty table, the first call moves the cursor to 1 ≥ 0, so capacity_ becomes
  // 100 and slots 0 to 100 exist. The next growth comes when the cursor reaches 100.
  if (element_index_ >= capacity_) {
    capacity_ = add_int16(capacity_, growth);
    slots_.resize(static_cast<std::size_t>(capacity_) + 1);
  }
  // A slot may hold what an earlier outline left there; a new element starts from nothing.
  current() = ContourElement{};
}

void ContourTable::ShiftContour(float dy) {
  for (int i = 1; i <= element_index_; ++i) {
    ContourElement& e = element(i);
    if (e.kind <= empty_element) continue;
    if (i == 1 || element(i - 1).kind != empty_element) e.y1 = to_single(static_cast<double>(e.y1) + dy);
    e.y2 = to_single(static_cast<double>(e.y2) + dy);
    if (e.kind == arc_element) {
      e.PMIDY = to_single(static_cast<double>(e.PMIDY) + dy);
      e.MIDY = to_single(static_cast<double>(e.MIDY) + dy);
    }
  }
}

void ContourTable::CompactContour() {
  int i = 1;
  // Stops before the cursor, so the open slot is never removed. After a removal i stays, so the
  // element moved into slot i is tested too.
  while (i < element_index_) {
    const ContourElement& e = element(i);
    const bool zero_length = SamePoint(start_of(e), end_of(e));
    const bool arc_point_at_start = SamePoint({e.PMIDX, e.PMIDY}, start_of(e));
    if (zero_length && e.kind >= line_element && (e.kind != arc_element || arc_point_at_start)) {
      // Reads slot element_index_ + 1, which exists because growth keeps the cursor below
      // capacity_.
      for (int j = i; j <= element_index_; ++j) element(j) = element(j + 1);
      element_index_ = add_int16(element_index_, -1);
    } else {
      ++i;
    }
  }
}

std::int16_t ContourTable::CloseContour() {
  // Needs a cursor of at least 1. The closing line has x1 equal to x2, so NextElement keeps it,
  // and the result points past it.
  const point end = end_of(previous());
  ContourElement& closing = current();
  closing.kind = line_element;
  closing.x1 = end.X;
  closing.y1 = end.Y;
  closing.x2 = end.X;
  closing.y2 = 0.0f;
  closing.layer = layer_no_cut;
  NextElement();
  CompactContour();
  return element_index_;
}

void ContourTable::CleanContour() {
  // The walk runs to capacity_, not to the cursor; the slot NextElement cleared has layer 0 and
  // normally ends it.
  const int n = capacity_;
  for (int i = 2; i <= n; ++i) {
    ContourElement& e = element(i);
    if (e.layer == 0) break;
    if (e.x1 != e.x2) continue;
    // y1 > y2 puts the outer end at the start, which joins slot i - 1. Otherwise it takes the
    // layer of slot i + 1, and i < n keeps that slot within the table.
    if (e.y1 > e.y2) e.layer = element(i - 1).layer;
    else if (i < n) e.layer = element(i + 1).layer;
  }
}

}  // namespace shapegen
