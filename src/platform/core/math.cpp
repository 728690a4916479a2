/*
 * Builds and combines column-major affine matrices that act on column vectors, so in a product the
 * right factor applies first. The builders start from the identity a new Mat4 holds and write only
 * the cells that differ. Points take the translation in m[12..14] while vectors leave it out,
 * which inverse() relies on.
 */
#include "platform/core/math.h"

namespace eng {

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Mat4 Mat4::scale(Vec3 s) {
  Mat4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  return r;
}

namespace {
Mat4 rotX(float rad) {
  Mat4 r;
  float c = std::cos(rad), s = std::sin(rad);
  r.m[5] = c;
  r.m[6] = s;
  r.m[9] = -s;
  r.m[10] = c;
  return r;
}
Mat4 rotY(float rad) {
  Mat4 r;
  float c = std::cos(rad), s = std::sin(rad);
  r.m[0] = c;
  r.m[2] = -s;
  r.m[8] = s;
  r.m[10] = c;
  return r;
}
// Counter-clockwise seen from +z: 90 degrees takes (1, 0, 0) to (0, 1, 0).
Mat4 rotZ(float rad) {
  Mat4 r;
  float c = std::cos(rad), s = std::sin(rad);
  r.m[0] = c;
  r.m[1] = s;
  r.m[4] = -s;
  r.m[5] = c;
  return r;
}
}  // namespace

Mat4 Mat4::rotationEuler(Vec3 d) {
  return rotZ(d.z * kDegToRad) * rotX(d.x * kDegToRad) * rotY(d.y * kDegToRad);
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::transformVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::inverse() const {
  // Invert the upper 3x3 by cofactors, then the translation.
  const float a = m[0], b = m[4], c = m[8];
  const float d = m[1], e = m[5], f = m[9];
  const float g = m[2], h = m[6], i = m[10];
  const float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
  const float det = a * A + b * B + c * C;
  // The limit is on the determinant, so tiny scales count as singular too: a uniform 0.00005 gives
  // about 1.25e-13 and returns identity.
  if (std::fabs(det) < 1e-12f) return Mat4{};
  const float inv = 1.0f / det;
  Mat4 r;
  r.m[0] = A * inv;
  r.m[4] = -(b * i - c * h) * inv;
  r.m[8] = (b * f - c * e) * inv;
  r.m[1] = B * inv;
  r.m[5] = (a * i - c * g) * inv;
  r.m[9] = -(a * f - c * d) * inv;
  r.m[2] = C * inv;
  r.m[6] = -(a * h - b * g) * inv;
  r.m[10] = (a * e - b * d) * inv;
  Vec3 t{m[12], m[13], m[14]};
  // Undoing p -> A*p + t needs -inverse(A)*t as translation: with scale 2 and t.x = 6, m[12]
  // becomes -3.
  Vec3 it = r.transformVector(t);
  r.m[12] = -it.x;
  r.m[13] = -it.y;
  r.m[14] = -it.z;
  return r;
}

}  // namespace eng
