#include "shapeload/dxf/matrix4.h"

#include "shapeload/dxf/functions.h"

namespace shapeload {
namespace {

struct CosSin {
  double c;
  double s;
};

CosSin OfDegrees(double degrees) { return {Functions::CosDegrees(degrees), Functions::SinDegrees(degrees)}; }

}  // namespace

Matrix4 IdentityMatrix() {
  Matrix4 m{};
  for (int i = 0; i < 4; ++i) m[i][i] = 1;
  return m;
}

Matrix4 TranslationMatrix(double x, double y, double z) {
  Matrix4 m = IdentityMatrix();
  m[0][3] = x;
  m[1][3] = y;
  m[2][3] = z;
  return m;
}

Matrix4 RotationMatrixX(double degrees) {
  const auto [c, s] = OfDegrees(degrees);
  Matrix4 m = IdentityMatrix();
  m[1][1] = c;
  m[1][2] = -s;
  m[2][1] = s;
  m[2][2] = c;
  return m;
}

Matrix4 RotationMatrixY(double degrees) {
  const auto [c, s] = OfDegrees(degrees);
  Matrix4 m = IdentityMatrix();
  m[0][0] = c;
  m[0][2] = s;
  m[2][0] = -s;
  m[2][2] = c;
  return m;
}

Matrix4 RotationMatrixZ(double degrees) {
  const auto [c, s] = OfDegrees(degrees);
  Matrix4 m = IdentityMatrix();
  m[0][0] = c;
  m[0][1] = -s;
  m[1][0] = s;
  m[1][1] = c;
  return m;
}

Matrix4 MultiplyMatrix(const Matrix4& a, const Matrix4& b) {
  Matrix4 product{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum = Finite(sum + Finite(a[r][k] * b[k][c]));
      product[r][c] = sum;
    }
  return product;
}

std::shared_ptr<GeomPoint> TransformPoint(const GeomPoint& p, const Matrix4& m) {
  double out[4];
  for (int r = 0; r < 4; ++r)
    out[r] = Finite(Finite(m[r][0] * p.X()) + Finite(m[r][1] * p.Y()) + Finite(m[r][2] * p.Z()) + m[r][3]);
  return std::make_shared<GeomPoint>(Divide(out[0], out[3]), Divide(out[1], out[3]), Divide(out[2], out[3]));
}

}  // namespace shapeload
