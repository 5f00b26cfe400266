#pragma once
// The small calculations every drawing routine shares: comparisons within 0.001, clamping, and
// angles. Angles in degrees are rounded to single precision before they become radians, and
// radians are single-precision values, as the drawing stores them.

namespace shapegen {

struct point {
  float X = 0.0f;
  float Y = 0.0f;
};

// a lies more than 0.001 below b. The difference is rounded to single precision and compared with
// the single-precision 0.001; no absolute value is taken.
bool IsClearlyLess(float a, float b);

// Both coordinates of p and q differ by less than 0.001 (same rounding as IsClearlyLess).
bool SamePoint(point p, point q);

// hi when v > hi, else v; then lo when v < lo. Both tests look at v itself, so lo wins when
// hi < lo and v lies between them.
float ClampValue(float v, float hi, float lo);

// deg × 3.14159265358979 / 180, rounded to single precision.
float DegToRad(float deg);

// The sine, cosine and tangent of an angle given in degrees: the angle is rounded to single
// precision and converted with DegToRad first.
double sin_deg(double deg);
double cos_deg(double deg);
double tan_deg(double deg);

}  // namespace shapegen
