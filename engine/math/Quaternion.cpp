#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace engine {

namespace {

Quaternion Scaled(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(const Quaternion& a, const Quaternion& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// Angle in [0, 360) of `radians`, folding the rounding case of exactly 360 back to 0.
float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
    degrees = degrees < 0.0 ? degrees + 360.0 : degrees + 0.0;  // + 0.0 turns -0 into 0
    float result = static_cast<float>(degrees);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero()) return identity();
    float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 z = forward.normalized();
    if (z == Vector3::zero()) return identity();
    Vector3 x = Vector3::Cross(up, z).normalized();
    if (x == Vector3::zero()) return FromToRotation(Vector3::forward(), z);
    Vector3 y = Vector3::Cross(z, x);
    glm::mat3 basis(x.toGlm(), y.toGlm(), z.toGlm());
    return fromGlm(glm::quat_cast(basis)).normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    float cosine = Vector3::Dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis across `from`.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    // The half-way quaternion: (cross, 1 + cos) normalised is the turn by the angle between them.
    Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + cosine}.normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float sqrLength = Dot(q, q);
    if (sqrLength <= 0.0f) return identity();
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = cosine < 0.0f ? Scaled(b, -1.0f) : b;
    cosine = std::fabs(cosine);
    if (cosine > 0.9995f) return LerpUnclamped(a, end, t);
    float theta = std::acos(cosine);
    float sine = std::sin(theta);
    return Sum(Scaled(a, std::sin((1.0f - t) * theta) / sine), Scaled(end, std::sin(t * theta) / sine)).normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
    return Sum(Scaled(a, 1.0f - t), Scaled(end, t)).normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle <= maxDegreesDelta) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the relative turn keeps small angles exact where acos of a dot would round to 0.
    Quaternion relative = Inverse(a.normalized()) * b.normalized();
    float sine = Vector3{relative.x, relative.y, relative.z}.magnitude();
    return 2.0f * std::atan2(sine, std::fabs(relative.w)) * Mathf::Rad2Deg;
}

Vector3 Quaternion::eulerAngles() const {
    // Matrix of R = Ry(b) * Rx(a) * Rz(c):  m12 = -sin a,  m02 / m22 = tan b,  m10 / m11 = tan c.
    // Worked in double so the angles stay exact close to straight up or down.
    double qx = x, qy = y, qz = z, qw = w;
    double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n == 0.0) return Vector3::zero();
    qx /= n; qy /= n; qz /= n; qw /= n;
    double m00 = 1 - 2 * (qy * qy + qz * qz), m01 = 2 * (qx * qy - qw * qz), m02 = 2 * (qx * qz + qw * qy);
    double m10 = 2 * (qx * qy + qw * qz), m11 = 1 - 2 * (qx * qx + qz * qz), m12 = 2 * (qy * qz - qw * qx);
    double m22 = 1 - 2 * (qx * qx + qy * qy);
    double cosA = std::sqrt(m10 * m10 + m11 * m11);
    double a = std::atan2(-m12, cosA);
    double b, c;
    if (cosA > 1e-7) {
        b = std::atan2(m02, m22);
        c = std::atan2(m10, m11);
    } else {
        // Looking straight up or down only b - c (or b + c) is defined; put it all in b.
        c = 0.0;
        b = m12 < 0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    }
    return {WrapDegrees(a), WrapDegrees(b), WrapDegrees(c)};
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-12f) return identity();
    return Scaled(*this, 1.0f / length);
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    if (q.w < 0.0f) q = Scaled(q, -1.0f);
    Vector3 v{q.x, q.y, q.z};
    float sine = v.magnitude();
    angleDeg = 2.0f * std::atan2(sine, q.w) * Mathf::Rad2Deg;
    axis = sine > 1e-7f ? v / sine : Vector3::right();
}

}  // namespace engine
