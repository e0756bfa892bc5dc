/*
 * Places the object on its target at setup and again after each frame, until the time since setup
 * reaches the duration and the object is deactivated.
 */
#include "match/effects/follow_target_gameobject.h"

#include "core/utils/particles.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_FollowTargetGameobject);

void Zorvan3D_FollowTargetGameobject::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _psComponent);
    fields.Need(_psComponent);
}

void Zorvan3D_FollowTargetGameobject::Setup(engine::Ref<engine::SceneObject> target, float followDurations,
                                            engine::Vector3 followOffset) {
    mTarget = target;
    mFollowDurations = followDurations;
    mFollowOffset = followOffset;
    mStartFollowTime = engine::Time::Now();
    // Placed before the replay, so that the particles do not start where the object was last left.
    Follow();
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psComponent);
}

void Zorvan3D_FollowTargetGameobject::OnAfterFrame() {
    // Set up at 10 s for 2 s, it ends on the first frame at or past 12 s.
    if (engine::Time::Now() - mStartFollowTime >= mFollowDurations) return Object().SetActive(false);
    Follow();
}

void Zorvan3D_FollowTargetGameobject::Follow() {
    if (mTarget) Object().SetPosition(mTarget->Position() + mFollowOffset);
}

}  // namespace Zorvan3D
