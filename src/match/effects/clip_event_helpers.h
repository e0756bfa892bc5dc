#pragma once

#include "engine/animation/clip_events.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace Zorvan3D {

// Lets a clip freeze the animator that plays it.
class Zorvan3D_DisableAnimator : public engine::Component, public engine::ClipEventHandler {
public:
    void DescribeClipEvents(engine::ClipEvents& events) override;
    void DisableAnimator_AnimationEvent();
};

// Lets a clip put away the object that it plays on.
class Zorvan3D_DisableGameobjectFollowAnimationFrame : public engine::Component, public engine::ClipEventHandler {
public:
    void DescribeClipEvents(engine::ClipEvents& events) override;
    void DisableGameobjectAlongWithAnimatorComponent_AnimationEvent();
    void DisaleOnlyGameobject_AnimationEvent() { Object().SetActive(false); }
};

// Keeps particle effects hidden until a clip calls for them by their place in the list.
class Zorvan3D_ShowingParticleSystemByAnimationEvent : public engine::Component, public engine::ClipEventHandler {
public:
    void Describe(engine::Fields& fields) override;
    void DescribeClipEvents(engine::ClipEvents& events) override;
    void ReplayParticleSystem_AnimationEvent(int index);

private:
    void OnEnable() override;

    std::vector<engine::Ref<engine::ParticleSystem>> _listParticleSystem;
};

}  // namespace Zorvan3D
