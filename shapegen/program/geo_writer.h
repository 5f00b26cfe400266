#pragma once
// The .geo form of a tool's outline: one record per element, each a run of "NAME=value" lines
// ended by "ENDEntity", every line ended by CR LF; no header and no trailer.
#include <cstdint>
#include <string>

#include "shapegen/geometry/contour_element.h"
#include "shapegen/geometry/contour_table.h"

namespace shapegen {

// One record: TYPE, P1X, P1Y, P2X, P2Y, ISCUT, for arcs (kind above 1) also PMIDX, PMIDY, MIDX,
// MIDY, SA, EA, RAD, then ENDEntity. Appended to `out`.
void write_geo_record(std::string& out, const ContourElement& element);

// The records of elements 1 to count - 1. When element 1 is empty (kind 0) and does not start at
// the origin, two records in its layer lead from the origin to its start and take its place.
std::string geo_file_text(const ContourTable& table, std::int16_t count);

}  // namespace shapegen
