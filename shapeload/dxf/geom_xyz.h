#pragma once
// The storage and the operations that points and vectors share: three coordinates, copying from
// another object that may be none, cloning and the distance test. Points and vectors are reference
// objects held by std::shared_ptr; an empty pointer is "no object".
#include <memory>

#include "shapeload/dxf/checked_math.h"

namespace shapeload {

template <class derived_type>
class geom_xyz {
 public:
  geom_xyz() = default;
  geom_xyz(double x, double y, double z) : x_(x), y_(y), z_(z) {}

  double X() const { return x_; }
  double Y() const { return y_; }
  double Z() const { return z_; }
  void set_x(double x) { x_ = x; }
  void set_y(double y) { y_ = y; }
  void set_z(double z) { z_ = z; }

  void GetXyz(double& x, double& y, double& z) const {
    x = x_;
    y = y_;
    z = z_;
  }
  void SetXyz(double x, double y, double z) {
    x_ = x;
    y_ = y;
    z_ = z;
  }

  // Copies the other's coordinates; nothing changes when there is no other object.
  void AssignFrom(const std::shared_ptr<derived_type>& other) {
    if (other) SetXyz(other->x_, other->y_, other->z_);
  }

  // A new, independent object with the same coordinates.
  std::shared_ptr<derived_type> Clone() const { return std::make_shared<derived_type>(x_, y_, z_); }

  // True when the other object exists and lies at most `tolerance` away (distance equal to the
  // tolerance counts as the same). Vectors compare as points: length and direction must agree.
  bool IsSame(const std::shared_ptr<derived_type>& other, double tolerance) const {
    return other && xyz_distance(x_, y_, z_, other->x_, other->y_, other->z_) <= tolerance;
  }

 private:
  double x_ = 0;
  double y_ = 0;
  double z_ = 0;
};

}  // namespace shapeload
