/*
 * Builds 4×4 matrices for translation and for turns about the world axes, multiplies them and
 * applies them to points. TransformProfile composes T·Rz·Ry·Rx, so a point is turned about X, then
 * Y, then Z, and then moved.
 */
#include "shapeload/dxf/matrix4.h"

#include "shapeload/dxf/functions.h"

namespace shapeload {
namespace {

// A turn in the plane of the axes `a` and `b`, from a towards b: m(a, a) = m(b, b) = cos,
// m(a, b) = -sin, m(b, a) = sin.
matrix4 plane_rotation(int a, int b, double degrees) {
  const double c = Functions::CosDegrees(degrees);
  const double s = Functions::SinDegrees(degrees);
  matrix4 m = IdentityMatrix();
  m[a][a] = c;
  // Example: RotationMatrixZ(90) takes (1, 0, 0) to about (0, 1, 0); with -90, as the fuzz target
  // uses, it goes to about (0, -1, 0).
  m[a][b] = -s;
  m[b][a] = s;
  m[b][b] = c;
  return m;
}

}  // namespace

matrix4 IdentityMatrix() {
  matrix4 m{};
  for (int i = 0; i < 4; ++i) m[i][i] = 1;
  return m;
}

matrix4 TranslationMatrix(double x, double y, double z) {
  matrix4 m = IdentityMatrix();
  m[0][3] = x;
  m[1][3] = y;
  m[2][3] = z;
  return m;
}

matrix4 RotationMatrixX(double degrees) { return plane_rotation(1, 2, degrees); }
// The order (2, 0) turns from Z towards X, which keeps a positive angle counter-clockwise about Y
// as for X and Z.
matrix4 RotationMatrixY(double degrees) { return plane_rotation(2, 0, degrees); }
matrix4 RotationMatrixZ(double degrees) { return plane_rotation(0, 1, degrees); }

matrix4 MultiplyMatrix(const matrix4& a, const matrix4& b) {
  matrix4 product{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum = finite(sum + finite(a[r][k] * b[k][c]));
      product[r][c] = sum;
    }
  return product;
}

std::shared_ptr<GeomPoint> TransformPoint(const GeomPoint& p, const matrix4& m) {
  double out[4];
  for (int r = 0; r < 4; ++r)
    out[r] = finite(finite(m[r][0] * p.X()) + finite(m[r][1] * p.Y()) + finite(m[r][2] * p.Z()) + m[r][3]);
  // For these rigid matrices the bottom row is (0, 0, 0, 1), so out[3] is 1 and the division
  // changes nothing.
  return std::make_shared<GeomPoint>(divide(out[0], out[3]), divide(out[1], out[3]), divide(out[2], out[3]));
}

}  // namespace shapeload
