#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Fills an image upwards in equal steps. The duration only sizes the steps: each waits for a frame at least, so a fill
// takes longer on a slow device. One that would go down, or has no duration, ends with its first step.
class Zorvan3D_ImageFillEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // With `autoDisable`, the object hides once it is full. Filling by frames goes on while the game is paused, and
    // resumes when the object is shown again.
    void SetupEffect(float startAmount, float endAmount, bool autoDisable);
    void SetupEffect(float startAmount, float endAmount, float durationsForEffect, bool autoDisable,
                     bool isUseFrameUpdateToFill);

    bool HasCompletedForProgress() const;
    void CheckToAutoDisable();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Routine DoEffect();
    // False once the end is reached.
    bool Step();

    float _durationsForEffect = 2.f;
    engine::Ref<engine::Image> _image;  // the first child's, when unset

    float mStartAmount = 0.f;  // moves with the fill
    float mEndAmount = 0.f;
    float mIncreaseValue = 0.f;
    bool mIsAllowToFill = false;
    bool mIsAutoDisable = false;
};

}  // namespace Zorvan3D::inline UI
