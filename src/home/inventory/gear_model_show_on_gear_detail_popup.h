#pragma once

#include <vector>

#include "engine/animation/clip_events.h"
#include "engine/scene/component.h"
#include "ui/widgets/touch_on_image_to_rotate_model_ui.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Zorvan3D::inline UI {

// On the model of a gear that a popup shows: it spins slowly about the world's up, now and then plays its idle clip,
// turns under the player's finger and springs back to its pose when let go.
class Zorvan3D_GearModelShowOnGearDetailPopup : public engine::Component, public engine::ClipEventHandler {
public:
    using TouchState = Zorvan3D_TouchOnImageToRotateModelUI::TouchState;

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;
    void DescribeClipEvents(engine::ClipEvents& events) override {
        ENGINE_CLIP_EVENT(events, LastFrameGlide_AnimationEvent);
    }

    // Each area once, however often it is handed over.
    void SetTouchOnImageToRotateModelUI(engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> touchOnImageToRotateModelUI);
    void OnTouchOnWeaponModel(TouchState touchState);
    void DoAnimation();
    float GetWaitDurationsToDoAnimation() const;
    // On the idle clip's last frame: back to rest until the next draw.
    void LastFrameGlide_AnimationEvent();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Vector3 _ratationSpeed{0.f, -0.9f, 0.f};  // degrees each sixtieth of a second, about the world's axes
    float _draggingSpeed = 5.f;                       // degrees for each unit of the pointer's axes
    float _maxWaitDurationsToDoAnimation = 10.f;      // seconds

    float mBeganTimeRunAnimation = 0.f;
    engine::Vector3 mOriginalLocalRotation{0.f};
    bool mIsTouching = false;
    engine::Ref<engine::Animator> mAnimator;
    std::vector<engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI>> mListTouchEvents;  // listened to once each
};

}  // namespace Zorvan3D::inline UI
