#pragma once
// The outline of one tool: elements in slots 1 to ElementIndex() - 1, drawn one after the other.
// Slot 0 is no part of the outline; it stays empty and serves as the element before slot 1.
// ElementIndex() is the slot of the element being drawn, which is also the first free slot.
//
// A drawing routine writes the fields of current() (as a rule starting at the end of previous())
// and then calls NextElement(), which keeps the element or drops it when it runs towards +X.
#include <cstdint>
#include <vector>

#include "shapegen/geometry/contour_element.h"

namespace shapegen {

class ContourTable {
 public:
  // Starts a new outline: the table is empty (no slots) and ElementIndex() is 0. Every tool starts
  // here, so no tool's shape depends on the tools drawn before it.
  void restart();

  std::int16_t ElementIndex() const noexcept { return element_index_; }
  // The table's upper bound: slots 0 to ContourCapacity() exist.
  std::int16_t ContourCapacity() const noexcept { return capacity_; }

  ContourElement& element(int slot) { return slots_.at(static_cast<std::size_t>(slot)); }
  const ContourElement& element(int slot) const { return slots_.at(static_cast<std::size_t>(slot)); }
  ContourElement& current() { return element(element_index_); }
  const ContourElement& previous() const { return element(element_index_ - 1); }

  // Finishes the current element. A line whose end lies more than 0.001 further along +X than its
  // start is dropped (ElementIndex() stays and the next element overwrites it); an arc is dropped
  // only when, in addition, its point on the arc lies more than 0.001 below its start in X.
  // Otherwise moves to the next slot, growing the table by 100 slots when needed, and clears it.
  void NextElement();

  // Moves the outline drawn so far (slots 1 to ElementIndex()) by dy away from the axis. An
  // element's start moves only when the element before it is not empty (always in slot 1).
  void ShiftContour(float dy);

  // Removes lines of zero length (within 0.001), and arcs whose start, end and point on the arc
  // coincide.
  void CompactContour();

  // Ends the outline with a line from the last end point to the axis (layer NOCUT) and compacts
  // it. Returns ElementIndex(): the outline occupies slots 1 to the result - 1.
  std::int16_t CloseContour();

  // Gives the faces that stand across the axis (x1 = x2 exactly) the layer of the element at their
  // outer end. Stops at the first slot whose layer is 0.
  void CleanContour();

 private:
  std::vector<ContourElement> slots_;
  std::int16_t element_index_ = 0;
  std::int16_t capacity_ = 0;
};

}  // namespace shapegen
