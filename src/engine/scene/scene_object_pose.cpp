/*
 * Derives an object's world matrix and world rotation from its local position, rotation and scale,
 * on demand. A setter that really changes a local value marks the object and everything below it
 * stale, and the next read recomputes through the parent. The setters that take world values
 * convert them to local ones and end in the local setters, so marking happens in one place.
 */
#include "engine/scene/component.h"

namespace engine {

void SceneObject::MarkPoseStale() {
    // A stale object has stale descendants, since refreshing one refreshes its parents first.
    // Stopping here is therefore enough, and many changes between two reads cost one walk and one
    // OnMoved.
    if (std::exchange(mIsPoseStale, true)) return;
    // The bones of a figure lie all over the heap: asked for together, they arrive together.
    for (const auto& child : mChildren) __builtin_prefetch(&child->mIsPoseStale);
    for (const auto& child : mChildren) child->MarkPoseStale();
    if (!mIsWatched) return;
    for (const auto& component : mComponents) component->OnMoved();
}

void SceneObject::RefreshPose() const {
    Matrix local = glm::mat4_cast(mLocalRotation);
    // Scaling the columns of the rotation means that a point is scaled first, then turned, then
    // moved by column 3.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= mLocalScale[axis];
    local[3] = Vector4(mLocalPosition, 1.f);
    mWorldMatrix = mParent ? mParent->WorldMatrix() * local : local;
    // Reads the parent's field directly, so it has to follow the WorldMatrix() call above, which
    // is counted on to bring the parent up to date.
    mWorldRotation = mParent ? mParent->mWorldRotation * mLocalRotation : mLocalRotation;
    mIsPoseStale = false;
}

void SceneObject::SetLocalPosition(const Vector3& position) {
    // The new value is stored before the comparison with the old one; setting an equal value
    // leaves the pose fresh and tells nobody.
    if (std::exchange(mLocalPosition, position) != position) MarkPoseStale();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
    if (std::exchange(mLocalRotation, rotation) != rotation) MarkPoseStale();
}

void SceneObject::SetLocalScale(const Vector3& scale) {
    if (std::exchange(mLocalScale, scale) != scale) MarkPoseStale();
}

Vector3 SceneObject::LocalEulerAngles() const {
    return ToEuler(mLocalRotation);
}

void SceneObject::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}

Quaternion SceneObject::Rotation() const {
    if (mIsPoseStale) RefreshPose();
    return mWorldRotation;
}

Vector3 SceneObject::EulerAngles() const {
    return ToEuler(Rotation());
}

Vector3 SceneObject::WorldScale() const {
    // Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child
    // turned 90 degrees about Z still reports (2, 1, 1), though it is its own Y that is stretched.
    return mParent ? mParent->WorldScale() * mLocalScale : mLocalScale;
}

void SceneObject::SetPosition(const Vector3& position) {
    SetLocalPosition(mParent ? mParent->ToLocalPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    // The conjugate is the inverse only of a unit quaternion, so the result is normalized to keep
    // rounding errors from piling up.
    SetLocalRotation(glm::normalize(mParent ? glm::conjugate(mParent->Rotation()) * rotation : rotation));
}

void SceneObject::SetEulerAngles(const Vector3& degrees) {
    SetRotation(FromEuler(degrees));
}

Vector3 SceneObject::Forward() const {
    return ToWorldDirection(FORWARD);
}

Vector3 SceneObject::Right() const {
    return ToWorldDirection(RIGHT);
}

Vector3 SceneObject::Up() const {
    return ToWorldDirection(UP);
}

void SceneObject::SetForward(const Vector3& direction) {
    SetRotation(LookRotation(direction));
}

void SceneObject::Move(const Vector3& worldOffset) {
    SetPosition(Position() + worldOffset);
}

void SceneObject::Rotate(const Vector3& degrees) {
    // Multiplied on the right, the turn is about the object's own axes; RotateInWorld multiplies
    // on the left, for the axes of the world.
    SetLocalRotation(glm::normalize(mLocalRotation * FromEuler(degrees)));
}

void SceneObject::RotateInWorld(const Vector3& degrees) {
    SetRotation(glm::normalize(FromEuler(degrees) * Rotation()));
}

Vector3 SceneObject::ToWorldPoint(const Vector3& localPoint) const {
    return WorldMatrix() * Vector4(localPoint, 1.f);
}

// Undoes one level at a time, since a zero scale leaves the world matrix without an inverse.
Vector3 SceneObject::ToLocalPoint(const Vector3& worldPoint) const {
    const Vector3 inParent = mParent ? mParent->ToLocalPoint(worldPoint) : worldPoint;
    // Undoes RefreshPose in reverse: move, turn, scale. Without rotation, a position of 10 and a
    // scale of 2 take 14 to 2.
    Vector3 point = glm::conjugate(mLocalRotation) * (inParent - mLocalPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = mLocalScale[axis] == 0.f ? 0.f : point[axis] / mLocalScale[axis];
    return point;
}

Vector3 SceneObject::ToWorldDirection(const Vector3& localDirection) const {
    // Uses the rotation alone, so the scale does not change the length of a direction.
    return Rotation() * localDirection;
}

Vector3 SceneObject::ToLocalDirection(const Vector3& worldDirection) const {
    return glm::conjugate(Rotation()) * worldDirection;
}

}  // namespace engine
