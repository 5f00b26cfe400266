#include "shapegen/geometry/contour_table.h"

#include "shapegen/geometry/contour_math.h"
#include "shapegen/geometry/single_precision.h"

namespace shapegen {
namespace {

constexpr int kGrowth = 100;

Point StartOf(const ContourElement& e) { return {e.x1, e.y1}; }
Point EndOf(const ContourElement& e) { return {e.x2, e.y2}; }

}  // namespace

void ContourTable::Restart() {
  slots_.clear();
  capacity_ = 0;
  element_index_ = 0;
}

void ContourTable::NextElement() {
  if (element_index_ > 0) {
    const ContourElement& e = Current();
    // Every test is evaluated, none cut short, so an overflow in any of them raises its error.
    const bool runs_towards_plus_x = IsClearlyLess(e.x1, e.x2);
    const bool arc_point_behind_start = IsClearlyLess(e.PMIDX, e.x1);
    if (runs_towards_plus_x && e.kind >= kLineElement && (e.kind != kArcElement || arc_point_behind_start))
      return;
  }
  element_index_ = AddInt16(element_index_, 1);
  if (element_index_ >= capacity_) {
    capacity_ = AddInt16(capacity_, kGrowth);
    slots_.resize(static_cast<std::size_t>(capacity_) + 1);
  }
  // A slot may hold what an earlier outline left there; a new element starts from nothing.
  Current() = ContourElement{};
}

void ContourTable::ShiftContour(float dy) {
  for (int i = 1; i <= element_index_; ++i) {
    ContourElement& e = Element(i);
    if (e.kind <= kEmptyElement) continue;
    if (i == 1 || Element(i - 1).kind != kEmptyElement) e.y1 = ToSingle(static_cast<double>(e.y1) + dy);
    e.y2 = ToSingle(static_cast<double>(e.y2) + dy);
    if (e.kind == kArcElement) {
      e.PMIDY = ToSingle(static_cast<double>(e.PMIDY) + dy);
      e.MIDY = ToSingle(static_cast<double>(e.MIDY) + dy);
    }
  }
}

void ContourTable::CompactContour() {
  int i = 1;
  while (i < element_index_) {
    const ContourElement& e = Element(i);
    const bool zero_length = SamePoint(StartOf(e), EndOf(e));
    const bool arc_point_at_start = SamePoint({e.PMIDX, e.PMIDY}, StartOf(e));
    if (zero_length && e.kind >= kLineElement && (e.kind != kArcElement || arc_point_at_start)) {
      for (int j = i; j <= element_index_; ++j) Element(j) = Element(j + 1);
      element_index_ = AddInt16(element_index_, -1);
    } else {
      ++i;
    }
  }
}

std::int16_t ContourTable::CloseContour() {
  const Point end = EndOf(Previous());
  ContourElement& closing = Current();
  closing.kind = kLineElement;
  closing.x1 = end.X;
  closing.y1 = end.Y;
  closing.x2 = end.X;
  closing.y2 = 0.0f;
  closing.layer = kLayerNoCut;
  NextElement();
  CompactContour();
  return element_index_;
}

void ContourTable::CleanContour() {
  const int n = capacity_;
  for (int i = 2; i <= n; ++i) {
    ContourElement& e = Element(i);
    if (e.layer == 0) break;
    if (e.x1 != e.x2) continue;
    if (e.y1 > e.y2)
      e.layer = Element(i - 1).layer;
    else if (i < n)
      e.layer = Element(i + 1).layer;
  }
}

}  // namespace shapegen
