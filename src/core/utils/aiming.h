#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// Turning, seeing and aiming. Angles are degrees.
namespace Zorvan3D::Zorvan3D_GameUtils {

// Each turns about one axis only, by this frame's share of the way. The object must be there: what turns is the
// character itself or a piece that its content declares needed, so a missing one is a fault to be seen.
void RotateGameObjectFollowTarget_OnlyAxisY(engine::Ref<engine::SceneObject> object, engine::Vector3 target,
                                            float speed);
void RotateGameObjectFollowTarget_OnlyAxisX(engine::Ref<engine::SceneObject> object, engine::Vector3 target,
                                            float speed);
void RotateGameObject_OnlyAxisY(engine::Ref<engine::SceneObject> object, engine::Vector3 direction, float speed);
// Turns all the way at once.
void RotateGameObject_OnlyAxisY(engine::Ref<engine::SceneObject> object, engine::Vector3 direction);

// The bearing from b to a on the ground: 0 along +x, 90 along +z.
float AngleIgnoreAxisY(engine::Vector3 a, engine::Vector3 b);
// Whether the target stands within the viewer's cone of sight; the angle is that of the whole cone.
bool IsLessThan_CompareArcDistance_3D(engine::Ref<engine::SceneObject> viewer, engine::Ref<engine::SceneObject> target,
                                      float coneAngle);

// Where a character's sight and shots are cast from: the eye that its content places, or else its head.
inline engine::Vector3 GetPositionToCastARay(const engine::Ref<engine::SceneObject>& eye, engine::Vector3 head) {
    return eye ? eye->Position() : head;
}

// Accuracy runs from 0 to 1000, which is exact.
float GetRandomJerkAngleForWeapon(float accuracy);
// Towards a point scattered round the target; not of unit length.
engine::Vector3 GetRandomDirectionWithAJerkAngle(engine::Vector3 origin, engine::Vector3 target, float angle);
engine::Vector3 GetNewDirectionFromJerkAngle_WithoutAxisY(engine::Vector3 direction, float angle);
// The target itself while it is well in front. Further round, the point bends back towards straight ahead, so that
// nobody aims over their own shoulder. The aiming object must be there, as for the turns.
engine::Vector3 GetTargetPositionToAim(engine::Ref<engine::SceneObject> aim, engine::Vector3 target);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
