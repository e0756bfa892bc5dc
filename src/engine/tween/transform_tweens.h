#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

// Tweens of an object's pose. Their target is the object; its components are targets of their own.
namespace engine {

using TweenObject = RefArgument<SceneObject>;

enum class Axis { X, Y, Z };
ENGINE_ENUM(PathKind, Straight, Curved);

Tween TweenPosition(TweenObject object, Vector3 to, float seconds);
Tween TweenLocalPosition(TweenObject object, Vector3 to, float seconds);
Tween TweenScale(TweenObject object, Vector3 to, float seconds);
Tween TweenScale(TweenObject object, float to, float seconds);

// These leave the other two axes to whoever else writes them.
Tween TweenPosition(TweenObject object, Axis axis, float to, float seconds);
Tween TweenLocalPosition(TweenObject object, Axis axis, float to, float seconds);
Tween TweenScale(TweenObject object, Axis axis, float to, float seconds);

// To these Euler angles, by the shortest way.
Tween TweenRotation(TweenObject object, Vector3 degrees, float seconds);
Tween TweenLocalRotation(TweenObject object, Vector3 degrees, float seconds);
// Adds to the Euler angles, and may go round many times.
Tween TweenSpin(TweenObject object, Vector3 byDegrees, float seconds);
Tween TweenLocalSpin(TweenObject object, Vector3 byDegrees, float seconds);

// From where the object is through every point. The easing applies to the distance travelled.
Tween TweenPath(TweenObject object, std::vector<Vector3> points, float seconds, PathKind kind = PathKind::Straight);
Tween TweenLocalPath(TweenObject object, std::vector<Vector3> points, float seconds,
                     PathKind kind = PathKind::Straight);

// Jolts the local position by up to `strength` on each axis, ever more faintly, and ends where it began.
Tween TweenShake(TweenObject object, float seconds, Vector3 strength, int joltsPerSecond = 10);

}  // namespace engine
