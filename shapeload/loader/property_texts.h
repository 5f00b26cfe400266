#pragma once
// How a shape's numbers and points are written into custom property texts and read back:
// "." as the decimal point whatever the locale, at most 8 decimal places, no trailing zeros.
#include <string>
#include <string_view>

#include "host/interfaces/sim_geometry.h"
#include "shapeload/loader/sim_objects.h"

namespace shapeload {

// m_NumberToText: 8 decimal places, no digit before the point below 1 ("-.5"), trailing zeros
// dropped but the point kept ("5."), "0." for zero.
std::wstring number_to_text(double value);
// m_PointToText: "(" X "," Y ")".
std::wstring point_to_text(host::ISimPoint& point);
// m_TextToPoint: a new point from "(x,y[,z])"; the brackets are dropped, missing or
// non-numeric parts read 0.
host::com_ptr<host::ISimPoint> text_to_point(std::wstring_view text, sim_objects& sim);

}  // namespace shapeload
