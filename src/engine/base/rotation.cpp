/*
 * Builds, converts, blends and measures rotations over glm, taking and giving degrees while the
 * trigonometry runs in radians. The look and from-to rotations fall back on one another's simpler
 * cases and end in AngleAxis when a cross product has no direction. Blends end in a normalisation,
 * because Inverse and the angle between two rotations rely on unit quaternions.
 */
#include "engine/base/rotation.h"

#include <cmath>

namespace engine {

Quaternion FromEuler(Vector3 degrees) {
    return FromEuler(degrees.x, degrees.y, degrees.z);
}

// The product of the turns about y, x and z, multiplied out: every animated bone takes one a frame.
Quaternion FromEuler(float x, float y, float z) {
    const float halfRadians = DEGREES_TO_RADIANS / 2.f;
    const float cx = std::cos(x * halfRadians), sx = std::sin(x * halfRadians);
    const float cy = std::cos(y * halfRadians), sy = std::sin(y * halfRadians);
    const float cz = std::cos(z * halfRadians), sz = std::sin(z * halfRadians);
    // In the order w, x, y, z. For y = 90 alone, cy and sy are about 0.707 and the result is
    // (0.707, 0, 0.707, 0).
    return {cx * cy * cz + sx * sy * sz, sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz,
            cx * cy * sz - sx * sy * cz};
}

Vector3 ToEuler(Quaternion rotation) {
    constexpr float VERTICAL = 1e-3f;
    // Without this, rounding would make a level object read 359.99998.
    constexpr float NOISE_DEGREES = 1e-4f;
    const auto wrapped = [](float radians) {
        const float degrees = radians * RADIANS_TO_DEGREES;
        return std::abs(degrees) < NOISE_DEGREES ? 0.f : Repeat(degrees, 360.f);
    };

    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vector3& right = axes[0];
    const Vector3& up = axes[1];
    const Vector3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // atan2 stays within -90 to 90 here, and wrapping moves the negative half up: facing 30
    // degrees above the horizon reads as 330.
    const float pitch = wrapped(std::atan2(-forward.y, level));
    // Facing straight up or down, yaw and roll are the same turn; it is all read as yaw.
    if (level < VERTICAL) return {pitch, wrapped(std::atan2(-right.z, right.x)), 0.f};
    // Both arguments of each atan2 carry the cosine of the pitch as a factor, which cancels; near
    // the vertical it vanishes, hence the early return above.
    return {pitch, wrapped(std::atan2(forward.x, forward.z)), wrapped(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 direction = Normalized(axis);
    return direction == ZERO ? IDENTITY : glm::angleAxis(degrees * DEGREES_TO_RADIANS, direction);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 ahead = Normalized(forward);
    const Vector3 right = Normalized(Cross(Normalized(up), ahead));
    // With forward along up there is no sideways axis, so the direct turn from FORWARD is used and
    // up has no say.
    if (right == ZERO) return FromToRotation(FORWARD, ahead);
    // The up column is computed anew, so the given up need not be at right angles to forward.
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(ahead, right), ahead)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Opposite vectors have no cross product, yet need a half turn; any axis perpendicular to them
    // will do.
    return AngleAxis(Angle(from, to), axis == ZERO ? Perpendicular(from) : axis);
}

Quaternion Inverse(Quaternion rotation) {
    return glm::conjugate(rotation);
}

Quaternion Normalized(Quaternion rotation) {
    return glm::normalize(rotation);
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = Inverse(from) * to;
    // A quaternion and its negative are the same turn, so the absolute w keeps the result within 0
    // to 180.
    return 2.f * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RADIANS_TO_DEGREES;
}

Quaternion Lerp(Quaternion from, Quaternion to, float fraction) {
    const float t = Clamp01(fraction);
    // A negative dot product means the long way round; Sign then negates the target, which is
    // still the same rotation.
    return Normalized(from * (1.f - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quaternion Slerp(Quaternion from, Quaternion to, float fraction) {
    return SlerpUnclamped(from, to, Clamp01(fraction));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float fraction) {
    return Normalized(glm::slerp(from, to, fraction));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test keeps the division sound even for a negative maxDegrees. With 90 degrees to go
    // and 30 allowed, the fraction is a third.
    return angle == 0.f || angle <= maxDegrees ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}

Matrix ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0.f), Vector4(axes[1] * scale.y, 0.f), Vector4(axes[2] * scale.z, 0.f),
            Vector4(position, 1.f)};
}

}  // namespace engine
