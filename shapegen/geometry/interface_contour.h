#pragma once
// The machine-side interface of a tool part, drawn from the size tables into the outline.
#include <cstdint>

#include "shapegen/geometry/contour_table.h"

namespace shapegen {

// Draws the interface with the given code (the part's MatchM1) from the end of the outline drawn
// so far, all on layer NOCUT: a line to X = -P + T2 (+ the fillet radius f), an optional quarter
// arc of radius f, a face up to the radius T1 / 2, and then either a line back to X = -P (groups B
// and E) or a V-shaped groove ending at X = -P + w - g (groups A, C, D and F). f shrinks to the
// room between the outline and T1 / 2 when that is smaller.
//
// Before the first line is finished, lines that run towards +X are straightened backwards through
// the outline: a line's start moves to its end's X, and so does the end of the element before it.
// Arcs are never changed, so an arc's DXF form (centre, radius, angles) and .geo form (three
// points) stay the same arc; a line that starts at an arc's end keeps its start.
//
// Returns true after a grooved interface (A, C, D, F), false after a plain one (B, E) and for a
// code in no group, for which nothing is drawn.
bool BuildInterfaceContour(ContourTable& table, std::int32_t code, float P, double f, bool tool_is_inch);

}  // namespace shapegen
