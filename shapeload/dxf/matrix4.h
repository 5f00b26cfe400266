#pragma once
// 4×4 matrices of rigid motions. m[r][c] is row r, column c; a point (x, y, z) is transformed as
// the column (x, y, z, 1). Angles are in degrees.
#include <array>
#include <memory>

#include "shapeload/dxf/geom_point.h"

namespace shapeload {

using matrix4 = std::array<std::array<double, 4>, 4>;

matrix4 IdentityMatrix();
matrix4 TranslationMatrix(double x, double y, double z);
matrix4 RotationMatrixX(double degrees);
matrix4 RotationMatrixY(double degrees);
matrix4 RotationMatrixZ(double degrees);
// A × B.
matrix4 MultiplyMatrix(const matrix4& a, const matrix4& b);
// A new point m·p, divided by the homogeneous coordinate; raises DivisionByZero when that is 0.
std::shared_ptr<GeomPoint> TransformPoint(const GeomPoint& p, const matrix4& m);

}  // namespace shapeload
