/*
 * Turns objects towards a target and works out the angles and directions used for aiming and
 * scatter. The gradual turns compute a full rotation for this frame and then keep a single Euler
 * angle of it, so they have to be called every frame until the object faces its target. The other
 * functions change no object and only return a result.
 */
#include "core/utils/aiming.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/time.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

using engine::Vector3;

// The Euler angles that the object would have after turning freely for one frame.
Vector3 AnglesAfterTurning(const engine::SceneObject& object, Vector3 direction, float speed) {
    // At speed 5 and a frame of 0.02 seconds this is a tenth of the angle that is left, so the
    // turn slows down as it nears its end.
    const float fraction = engine::Time::Delta() * speed;
    return engine::ToEuler(engine::Slerp(object.Rotation(), engine::LookRotation(direction), fraction));
}

void SetYaw(engine::SceneObject& object, float yaw) {
    object.SetEulerAngles(engine::WithY(object.EulerAngles(), yaw));
}

// A vector of almost no length gives no direction to look in, so callers then leave the object as
// it is.
bool HasDirection(Vector3 vector) {
    return engine::Length(vector) >= engine::NEGLIGIBLE_LENGTH;
}

}  // namespace

void RotateGameObjectFollowTarget_OnlyAxisY(engine::Ref<engine::SceneObject> object, Vector3 target, float speed) {
    SetYaw(*object, AnglesAfterTurning(*object, target - object->Position(), speed).y);
}

void RotateGameObjectFollowTarget_OnlyAxisX(engine::Ref<engine::SceneObject> object, Vector3 target, float speed) {
    const float pitch = AnglesAfterTurning(*object, target - object->Position(), speed).x;
    object->SetEulerAngles(engine::WithX(object->EulerAngles(), pitch));
}

void RotateGameObject_OnlyAxisY(engine::Ref<engine::SceneObject> object, Vector3 direction, float speed) {
    if (HasDirection(direction)) SetYaw(*object, AnglesAfterTurning(*object, direction, speed).y);
}

void RotateGameObject_OnlyAxisY(engine::Ref<engine::SceneObject> object, Vector3 direction) {
    if (HasDirection(direction)) SetYaw(*object, engine::ToEuler(engine::LookRotation(direction)).y);
}

float AngleIgnoreAxisY(Vector3 a, Vector3 b) {
    // The bearing of `a` as seen from `b` on the ground plane, in degrees from the x axis towards
    // the z axis. With `b` at the origin and `a` one unit along z it is 90.
    return std::atan2(a.z - b.z, a.x - b.x) * engine::RADIANS_TO_DEGREES;
}

bool IsLessThan_CompareArcDistance_3D(engine::Ref<engine::SceneObject> viewer, engine::Ref<engine::SceneObject> target,
                                      float coneAngle) {
    // Targets behind or exactly beside the viewer are ruled out here, since the folding by 180
    // degrees below cannot tell ahead from behind.
    if (engine::Dot(viewer->Forward(), target->Position() - viewer->Position()) <= 0.f) return false;
    // Bearings and yaws run opposite ways, from axes a right angle apart.
    const float bearing = AngleIgnoreAxisY(viewer->Position(), target->Position());
    // For a viewer at the origin with yaw 0 and a target at x 5, z 5, the bearing is -135, the sum
    // -225, and the remainder 45. A cone of 100 degrees takes that target in, and one of 80 does
    // not.
    const float offAxis = std::fmod(std::abs(bearing + viewer->EulerAngles().y - 90.f), 180.f);
    return std::min(offAxis, 180.f - offAxis) <= coneAngle / 2.f;
}

float GetRandomJerkAngleForWeapon(float accuracy) {
    constexpr float EXACT_ACCURACY = 1000.f;
    constexpr float WIDEST_ANGLE = 1.5f;
    // An accuracy of 1000 always gives 0, and one of 600 gives up to 0.6 degrees.
    return engine::Random().Range(0.f, (EXACT_ACCURACY - accuracy) * WIDEST_ANGLE / EXACT_ACCURACY);
}

Vector3 GetRandomDirectionWithAJerkAngle(Vector3 origin, Vector3 target, float angle) {
    // The sideways miss that the angle makes at the target's distance: 10 units away, 45 degrees
    // give 10. The absolute value keeps the lower end of the range below the upper one for
    // negative angles.
    const float reach = std::abs(engine::Distance(origin, target) * std::tan(angle * engine::DEGREES_TO_RADIANS));
    const auto scatter = [reach](float middle) { return engine::Random().Range(middle - reach, middle + reach); };
    // Each axis is drawn separately, so the points fill a box around the target. The result is not
    // normalized.
    return Vector3{scatter(target.x), scatter(target.y), scatter(target.z)} - origin;
}

Vector3 GetNewDirectionFromJerkAngle_WithoutAxisY(Vector3 direction, float angle) {
    // Turning about the up axis leaves the direction's height and length as they were.
    return engine::AngleAxis(angle, engine::UP) * direction;
}

Vector3 GetTargetPositionToAim(engine::Ref<engine::SceneObject> aim, Vector3 target) {
    constexpr float WIDEST_EXACT_ANGLE = 60.f;
    constexpr float STRAIGHT_AHEAD_ANGLE = 110.f;
    const Vector3 toTarget = target - aim->Position();
    const float angle = engine::Angle(toTarget, aim->Forward());
    // The bend is 0 at 60 degrees off the forward direction, 0.5 at 85 and 1 at 110.
    const float bend = engine::InverseLerp(WIDEST_EXACT_ANGLE, STRAIGHT_AHEAD_ANGLE, angle);
    // With no bend this is the target itself, and with full bend a point straight ahead of the
    // aim.
    return aim->Position() + engine::Slerp(toTarget, aim->Forward(), bend);
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
