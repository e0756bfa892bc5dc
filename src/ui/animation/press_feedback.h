#pragma once

#include "core/config/animation_ui_configuration.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace Zorvan3D::inline UI {

// What the two button animations share: an element shrinks, fades or moves under the finger, and comes back to its
// pose at rest. They differ in when they learn that pose.
class PressFeedback : public engine::Component, public engine::PressHandler {
public:
    void Describe(engine::Fields& fields) override;

    virtual void OnRunAnimation_PointerDown() = 0;
    void OnRunAnimation_PointerUp();

    void GetOriginalTransform();
    void SetToOriginTransform();

protected:
    PressFeedback(float seconds, float scaleRatio, float fadeRatio)
        : _animationDurations(seconds), _scaleRatio(scaleRatio), _fadeRatio(fadeRatio) {}

    void OnCreate() override;
    void OnDisable() override;

    virtual bool IsRealTime() const = 0;
    bool KnowsRestPose() const { return mRestPose.has_value(); }
    // An element shrunk to nothing on one axis shows nothing and cannot be pressed back into view.
    static bool IsFlat(engine::Vector3 scale);
    void CompleteTweens() const;
    void Press();

private:
    struct Pose {
        engine::Vector3 scale;
        float alpha;
        engine::Vector2 anchoredPosition;
    };

    void OnPointerDown(const engine::PointerEvent&) override { OnRunAnimation_PointerDown(); }
    void OnPointerUp(const engine::PointerEvent&) override { OnRunAnimation_PointerUp(); }

    void Adopt(const Zorvan3D_AnimationUIConfiguration& configuration);
    void TweenTo(const Pose& pose, bool isPressed);

    float _animationDurations;  // seconds, each way
    bool _isUseScaleAnimation = true;
    engine::Vector3 _scaleRatio;
    bool _isUseFadeAnimation = true;
    float _fadeRatio;
    bool _isUseMovementAnimation = false;
    engine::Vector2 _targetAnchorPosition;
    engine::Ref<Zorvan3D_AnimationUIConfiguration> _animationUIConfiguration;  // replaces all but the scale switch

    std::optional<Pose> mRestPose;
    bool mIsPressed = false;
};

}  // namespace Zorvan3D::inline UI
