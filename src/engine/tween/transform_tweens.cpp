/*
 * Makes tweens that move, turn, scale and shake an object by pairing a getter of SceneObject with
 * its setter. Changes of a whole vector go through TweenProperty and those of one axis through
 * TweenAxis. Turns, spins, paths and shakes go through TweenCourse, which reads the start value
 * once and then sets a function of the fraction. That fraction may leave 0 to 1 under an
 * overshooting easing, and each course deals with it in its own way.
 */
#include "engine/tween/transform_tweens.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/tween/path.h"

namespace engine {
namespace {

using VectorSetter = void (SceneObject::*)(const Vector3&);

Tween TweenAxis(TweenObject object, auto get, VectorSetter set, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto setAxis = [=](float value) {
        // Read anew for every value, so that tweens of X and Y can run on the same object without
        // undoing each other.
        Vector3 vector = std::invoke(get, *object);
        vector[index] = value;
        std::invoke(set, *object, vector);
    };
    return TweenValue(
        object, [=] { return std::invoke(get, *object)[index]; }, setAxis, to, seconds);
}

// `makeCourse` is given the value at the start, and returns the value as a function of the fraction.
Tween TweenCourse(TweenObject object, auto get, auto set, float seconds, auto makeCourse) {
    // The getter is called inside this function, so the start is where the object is when the
    // function runs, not where it was when the tween was built.
    return StartTween(object, seconds, [=]() -> TweenStep {
        return [=, course = makeCourse(std::invoke(get, *object))](float fraction) {
            std::invoke(set, *object, course(fraction));
        };
    });
}

auto TurnTo(Vector3 degrees) {
    // Only the final orientation counts here: 360 degrees about an axis is the same as none, so a
    // full turn needs SpinBy. The unclamped slerp lets Back and Elastic overshoot.
    return [to = FromEuler(degrees)](Quaternion from) { return std::bind_front(SlerpUnclamped, from, to); };
}

auto SpinBy(Vector3 degrees) {
    // Counts in angles from those read at the start, so full turns survive: from 30 by 360 passes
    // 210 halfway and ends at 390.
    return [=](Vector3 from) { return [=](float fraction) { return from + degrees * fraction; }; };
}

auto Through(std::vector<Vector3> points, PathKind kind) {
    return [points = std::move(points), kind](Vector3 from) {
        // The object's own position comes first, so callers list only the points ahead, and even
        // an empty list gives Path the one point it needs. Path::At stops at both ends, so an
        // overshooting easing waits there.
        std::vector<Vector3> all{from};
        all.insert(all.end(), points.begin(), points.end());
        return std::bind_front(&Path::At, kind == PathKind::Curved ? Path::Curved(all) : Path(all));
    };
}

std::vector<Vector3> Jolts(Vector3 strength, int count) {
    RandomStream random;
    // One more than the count; the first and last stay zero, so a shake begins and ends at rest.
    std::vector<Vector3> offsets(static_cast<std::size_t>(count) + 1);
    for (int jolt = 1; jolt < count; ++jolt) {
        // Sides alternate along X with at least half the strength, so two jolts in a row cannot
        // fall together; Y and Z are free.
        const float side = jolt % 2 == 0 ? 1.f : -1.f;
        // Fades evenly: with a count of 10, the first jolt has full strength and the ninth 0.2.
        const float fade = 1.f - static_cast<float>(jolt - 1) / static_cast<float>(count);
        const Vector3 direction{side * random.Range(0.5f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
        offsets[jolt] = direction * strength * fade;
    }
    return offsets;
}

}  // namespace

Tween TweenPosition(TweenObject object, Vector3 to, float seconds) {
    // Start and target are world positions, converted at each step by SetPosition, so a parent
    // that moves meanwhile does not shift the course.
    return TweenProperty(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

Tween TweenLocalPosition(TweenObject object, Vector3 to, float seconds) {
    return TweenProperty(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween TweenScale(TweenObject object, Vector3 to, float seconds) {
    return TweenProperty(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween TweenScale(TweenObject object, float to, float seconds) {
    return TweenScale(object, Vector3(to), seconds);
}

Tween TweenPosition(TweenObject object, Axis axis, float to, float seconds) {
    return TweenAxis(object, &SceneObject::Position, &SceneObject::SetPosition, axis, to, seconds);
}

Tween TweenLocalPosition(TweenObject object, Axis axis, float to, float seconds) {
    return TweenAxis(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, axis, to, seconds);
}

Tween TweenScale(TweenObject object, Axis axis, float to, float seconds) {
    return TweenAxis(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, axis, to, seconds);
}

Tween TweenRotation(TweenObject object, Vector3 degrees, float seconds) {
    // Holds to a world orientation even while the parent turns; TweenLocalRotation turns along
    // with it.
    return TweenCourse(object, &SceneObject::Rotation, &SceneObject::SetRotation, seconds, TurnTo(degrees));
}

Tween TweenLocalRotation(TweenObject object, Vector3 degrees, float seconds) {
    return TweenCourse(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, seconds, TurnTo(degrees));
}

Tween TweenSpin(TweenObject object, Vector3 byDegrees, float seconds) {
    return TweenCourse(object, &SceneObject::EulerAngles, &SceneObject::SetEulerAngles, seconds, SpinBy(byDegrees));
}

Tween TweenLocalSpin(TweenObject object, Vector3 byDegrees, float seconds) {
    return TweenCourse(object, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, seconds,
                       SpinBy(byDegrees));
}

Tween TweenPath(TweenObject object, std::vector<Vector3> points, float seconds, PathKind kind) {
    return TweenCourse(object, &SceneObject::Position, &SceneObject::SetPosition, seconds,
                       Through(std::move(points), kind));
}

Tween TweenLocalPath(TweenObject object, std::vector<Vector3> points, float seconds, PathKind kind) {
    return TweenCourse(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, seconds,
                       Through(std::move(points), kind));
}

Tween TweenShake(TweenObject object, float seconds, Vector3 strength, int joltsPerSecond) {
    // At least two, so that one jolt lies between the two rests. Half a second at 20 jolts a
    // second gives 10.
    const int count = std::max(2, ToInt(seconds * static_cast<float>(joltsPerSecond)));
    // The offsets are drawn when the tween is built, so further passes repeat the same shake.
    const auto shake = [count, offsets = Jolts(strength, count)](Vector3 rest) {
        return [=](float fraction) {
            const float jolt = Clamp01(fraction) * static_cast<float>(count);
            // With a count of 10, a fraction of 0.22 is 2.2, a fifth of the way from offset 2 to
            // offset 3. The limit keeps the next index in range at a fraction of 1, which lands on
            // the last offset, the rest position.
            const int last = std::min(ToInt(jolt), count - 1);
            return rest + Lerp(offsets[last], offsets[last + 1], jolt - static_cast<float>(last));
        };
    };
    // Linear, because the jolts are spaced evenly in time and another easing would crowd them
    // together. Each step sets rest plus offset, so it overrides other changes to the local
    // position while it runs.
    return TweenCourse(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, seconds, shake)
        .Ease(Easing::Linear);
}

}  // namespace engine
