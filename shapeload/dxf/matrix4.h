#pragma once
// 4×4 matrices of rigid motions. m[r][c] is row r, column c; a point (x, y, z) is transformed as
// the column (x, y, z, 1). Angles are in degrees.
#include <array>
#include <memory>

#include "shapeload/dxf/geom_point.h"

namespace shapeload {

using Matrix4 = std::array<std::array<double, 4>, 4>;

Matrix4 IdentityMatrix();
Matrix4 TranslationMatrix(double x, double y, double z);
Matrix4 RotationMatrixX(double degrees);
Matrix4 RotationMatrixY(double degrees);
Matrix4 RotationMatrixZ(double degrees);
// A × B.
Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b);
// A new point m·p, divided by the homogeneous coordinate; raises DivisionByZero when that is 0.
std::shared_ptr<GeomPoint> TransformPoint(const GeomPoint& p, const Matrix4& m);

}  // namespace shapeload
