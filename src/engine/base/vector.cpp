/*
 * Projects vectors and turns them, leaning on Normalized to give zero for a vector too short to
 * have a direction.
 */
#include "engine/base/vector.h"

#include "engine/base/rotation.h"

namespace engine {

// Onto a vector with no direction this gives zero, so ProjectOnPlane then returns its vector
// unchanged.
Vector3 Project(Vector3 vector, Vector3 onto) {
    const Vector3 direction = Normalized(onto);
    return direction * Dot(vector, direction);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector3 Perpendicular(Vector3 vector) {
    // Up is preferred, so that a half turn between level directions stays level.
    const Vector3 nearestUp = Normalized(ProjectOnPlane(UP, vector));
    // A vector straight up or down leaves nothing of UP in its plane.
    return nearestUp == ZERO ? RIGHT : nearestUp;
}

Vector3 Slerp(Vector3 from, Vector3 to, float fraction) {
    const Vector3 start = Normalized(from);
    if (start == ZERO || Normalized(to) == ZERO) return Lerp(from, to, fraction);
    const Quaternion turn = Slerp(Quaternion{}, FromToRotation(from, to), fraction);
    return turn * start * Lerp(Length(from), Length(to), fraction);
}

}  // namespace engine
