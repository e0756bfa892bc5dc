/*
 * Moves its object after the target, then returns a shot from there. Shake goes into the shot
 * alone, so it never builds up in the object's position.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/box_confiner.h"
#include "engine/camera/camera_noise.h"

namespace engine {

ENGINE_REGISTER(VirtualCamera);

Shot VirtualCamera::Advance(float seconds) {
    if (follow) Pursue(seconds);
    const Shot steady{Object().Position(), Object().Rotation(), fieldOfView};
    const Ref<CameraNoise> noise = GetComponent<CameraNoise>();
    return noise ? noise->Shake(steady, seconds) : steady;
}

void VirtualCamera::Pursue(float seconds) {
    Vector3 goal = follow->Position();
    if (const auto confiner = Object().GetComponentInParent<BoxConfiner>()) goal = confiner->Confine(goal);
    // The exponential makes the lag independent of frame rate: after `damping` seconds about 0.37
    // of it is left.
    mFocus = mFocus && damping > 0.f ? Lerp(goal, *mFocus, std::exp(-seconds / damping)) : goal;
    Object().SetPosition(*mFocus + offset);
}

}  // namespace engine
