/*
 * Raises an image's fill in equal steps to an end amount and then, if asked, hides the object.
 * SetupEffect works out the step and picks what drives it: the DoEffect routine, or OnFrame while
 * mIsAllowToFill is set. Both call Step until it returns false.
 */
#include "ui/widgets/image_fill_effect.h"

#include "engine/ui/image.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float STEP_SECONDS = 0.015f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_ImageFillEffect);

void Zorvan3D_ImageFillEffect::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _durationsForEffect, _image);
}

void Zorvan3D_ImageFillEffect::SetupEffect(float startAmount, float endAmount, bool autoDisable) {
    SetupEffect(startAmount, endAmount, _durationsForEffect, autoDisable, false);
}

void Zorvan3D_ImageFillEffect::SetupEffect(float startAmount, float endAmount, float durationsForEffect,
                                           bool autoDisable, bool isUseFrameUpdateToFill) {
    // The duration given here replaces the configured one, so a later call of the short form uses
    // it too.
    _durationsForEffect = durationsForEffect;
    if (!_image) return;  // neither given nor found on the first child
    const bool isInstant = durationsForEffect <= 0.f;
    mStartAmount = isInstant ? endAmount : startAmount;
    mEndAmount = endAmount;
    // From 0 to 1 over 1.5 seconds a step is 1 * 0.015 / 1.5 = 0.01. A downward fill gets a step
    // of 0, and Step then clamps it straight to the end.
    mIncreaseValue = isInstant ? 0.f : std::max(endAmount - startAmount, 0.f) * STEP_SECONDS / durationsForEffect;
    mIsAutoDisable = autoDisable;
    mIsAllowToFill = isUseFrameUpdateToFill;
    StopAllRoutines();  // a new fill replaces one under way; two would step the same image
    if (!isUseFrameUpdateToFill) StartRoutine(DoEffect());
}

bool Zorvan3D_ImageFillEffect::HasCompletedForProgress() const {
    // The exact comparison relies on Step passing mEndAmount itself at the end, through std::min,
    // and not a sum close to it.
    return _image && _image->FillAmount() == mEndAmount;
}

void Zorvan3D_ImageFillEffect::CheckToAutoDisable() {
    // The flag is cleared as it is read, so the object hides once for each set-up.
    if (std::exchange(mIsAutoDisable, false)) Object().SetActive(false);
}

void Zorvan3D_ImageFillEffect::OnCreate() {
    if (!_image && Object().ChildCount() > 0) _image = Object().Child(0)->GetComponent<engine::Image>();
}

void Zorvan3D_ImageFillEffect::OnFrame() {
    if (mIsAllowToFill) mIsAllowToFill = Step();
}

engine::Routine Zorvan3D_ImageFillEffect::DoEffect() {
    co_await engine::NextFrame();
    do {
        co_await engine::Seconds(STEP_SECONDS);
    } while (Step());
}

bool Zorvan3D_ImageFillEffect::Step() {
    mStartAmount = std::min(mStartAmount + mIncreaseValue, mEndAmount);
    _image->SetFillAmount(mStartAmount);
    if (mStartAmount < mEndAmount) return true;
    CheckToAutoDisable();
    return false;
}

}  // namespace Zorvan3D::inline UI
