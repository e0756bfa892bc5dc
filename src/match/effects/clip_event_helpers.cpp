/*
 * Handlers that animation clips call by event to stop their animator, hide their object or replay
 * a particle effect. Each class registers its methods in DescribeClipEvents, which is what makes
 * them available to clips.
 */
#include "match/effects/clip_event_helpers.h"

#include "core/utils/lookup.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_DisableAnimator);
ENGINE_REGISTER(Zorvan3D_DisableGameobjectFollowAnimationFrame);
ENGINE_REGISTER(Zorvan3D_ShowingParticleSystemByAnimationEvent);

namespace {

// A clip event comes from the animator on the handler's own object, so there always is one.
void FreezeAnimatorOf(engine::SceneObject& object) {
    object.GetComponent<engine::Animator>()->SetEnabled(false);
}

}  // namespace

void Zorvan3D_DisableAnimator::DescribeClipEvents(engine::ClipEvents& events) {
    ENGINE_CLIP_EVENT(events, DisableAnimator_AnimationEvent);
}

void Zorvan3D_DisableAnimator::DisableAnimator_AnimationEvent() {
    FreezeAnimatorOf(Object());
}

void Zorvan3D_DisableGameobjectFollowAnimationFrame::DescribeClipEvents(engine::ClipEvents& events) {
    ENGINE_CLIP_EVENT(events, DisableGameobjectAlongWithAnimatorComponent_AnimationEvent);
    ENGINE_CLIP_EVENT(events, DisaleOnlyGameobject_AnimationEvent);
}

void Zorvan3D_DisableGameobjectFollowAnimationFrame::DisableGameobjectAlongWithAnimatorComponent_AnimationEvent() {
    // The animator stays disabled when the object is activated again, so it won't play until
    // something enables it; the event that only hides the object leaves the animator as it was.
    FreezeAnimatorOf(Object());
    Object().SetActive(false);
}

void Zorvan3D_ShowingParticleSystemByAnimationEvent::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _listParticleSystem);
    fields.Need(_listParticleSystem);
}

void Zorvan3D_ShowingParticleSystemByAnimationEvent::DescribeClipEvents(engine::ClipEvents& events) {
    ENGINE_CLIP_EVENT(events, ReplayParticleSystem_AnimationEvent);
}

void Zorvan3D_ShowingParticleSystemByAnimationEvent::OnEnable() {
    // Runs at each enabling, so effects shown by an earlier play are hidden again before a clip
    // asks for them.
    for (const auto& effect : _listParticleSystem) effect->Object().SetActive(false);
}

void Zorvan3D_ShowingParticleSystemByAnimationEvent::ReplayParticleSystem_AnimationEvent(int index) {
    // An index that yields no effect is ignored.
    const auto effect = ValueAt(_listParticleSystem, index);
    if (!effect) return;
    // The object has to be active before the replay, because OnEnable switched it off and an
    // inactive effect wouldn't play.
    effect->Object().SetActive(true);
    effect->Replay();
}

}  // namespace Zorvan3D
