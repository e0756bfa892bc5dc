/*
 * Turns a gear's model slowly on show, starts its idle clip at random intervals and lets a finger
 * rotate it. The first frame records the resting rotation and the first clip time, and each later
 * frame spins the model unless it is being dragged. Touch events switch the Animator off while the
 * finger is down; on release the model springs back to the resting rotation, and only then does
 * the spin resume.
 */
#include "home/inventory/gear_model_show_on_gear_detail_popup.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/tween/transform_tweens.h"
#include "match/effects/effect_random.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_GearModelShowOnGearDetailPopup);

namespace {

constexpr float FRAMES_A_SECOND = 60.f;  // the spin is authored per sixtieth of a second
constexpr float SPRING_BACK_SECONDS = 1.f;
constexpr float SHORTEST_WAIT_FRACTION = 2.f / 3.f;

}  // namespace

void Zorvan3D_GearModelShowOnGearDetailPopup::Describe(engine::Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, _ratationSpeed, _draggingSpeed, _maxWaitDurationsToDoAnimation);
}

void Zorvan3D_GearModelShowOnGearDetailPopup::Check(const engine::Report& report) const {
    // The search includes children, as the Animator may sit below this object. The code uses it
    // later without a null test, so a model without one cannot work.
    report.ForLackOf<engine::Animator>().Require(static_cast<bool>(Object().GetComponentInChildren<engine::Animator>()),
                                                 "a gear on show needs an Animator for its idle clip");
}

void Zorvan3D_GearModelShowOnGearDetailPopup::OnFirstFrame() {
    mAnimator = Object().GetComponentInChildren<engine::Animator>();
    // Taken before the spin has turned the model, because this is the pose that a release springs
    // back to.
    mOriginalLocalRotation = Object().LocalEulerAngles();
    mBeganTimeRunAnimation = engine::Time::Now() + GetWaitDurationsToDoAnimation();
}

void Zorvan3D_GearModelShowOnGearDetailPopup::OnFrame() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at 60 frames a
    // second the factor is 60 × 1/60 = 1, and at 30 it is 2, for half as many steps.
    if (!mIsTouching) Object().RotateInWorld(_ratationSpeed * (FRAMES_A_SECOND * engine::Time::SmoothDelta()));
    DoAnimation();
}

float Zorvan3D_GearModelShowOnGearDetailPopup::GetWaitDurationsToDoAnimation() const {
    // With a longest wait of 9 seconds, the result lies between 6 and 9, so models on show do not
    // move in step.
    return EffectRandom().Range(SHORTEST_WAIT_FRACTION * _maxWaitDurationsToDoAnimation,
                                _maxWaitDurationsToDoAnimation);
}

void Zorvan3D_GearModelShowOnGearDetailPopup::DoAnimation() {
    // Despite its name, the time compared is when the next clip is due. It keeps running out while
    // a touch has the Animator off, so an overdue clip starts on the first frame after the
    // release.
    if (!mAnimator->IsEnabled() || engine::Time::Now() < mBeganTimeRunAnimation) return;
    mAnimator->SetInteger(engine::Animator::STATE_PARAMETER, 1);
    mBeganTimeRunAnimation = engine::Time::Now() + GetWaitDurationsToDoAnimation();
}

// Called by an event in the clip; without this reset the state would stay at 1 and the next start
// would change nothing.
void Zorvan3D_GearModelShowOnGearDetailPopup::LastFrameGlide_AnimationEvent() {
    mAnimator->SetInteger(engine::Animator::STATE_PARAMETER, 0);
}

void Zorvan3D_GearModelShowOnGearDetailPopup::SetTouchOnImageToRotateModelUI(
    engine::Ref<Zorvan3D_TouchOnImageToRotateModelUI> touchOnImageToRotateModelUI) {
    // A second listener on the same touch area would apply each drag twice and double the turn.
    if (std::ranges::find(mListTouchEvents, touchOnImageToRotateModelUI) != mListTouchEvents.end()) return;
    touchOnImageToRotateModelUI->OnTouch.Add(this, &Zorvan3D_GearModelShowOnGearDetailPopup::OnTouchOnWeaponModel);
    mListTouchEvents.push_back(touchOnImageToRotateModelUI);
}

void Zorvan3D_GearModelShowOnGearDetailPopup::OnTouchOnWeaponModel(TouchState touchState) {
    const engine::Ref<engine::SceneObject> model = &Object();
    switch (touchState) {
        case TouchState::Down:
            // A spring back still running from the last release would pull the model against the
            // finger.
            engine::CompleteTweens(model);
            mAnimator->SetEnabled(false);
            break;
        case TouchState::Drag: {
            mIsTouching = true;
            const engine::Vector2 axis = engine::Input::PointerAxis();
            // A finger moving right turns the front to the right, and one moving up tips it back.
            model->RotateInWorld({0.f, -axis.x * _draggingSpeed, 0.f});
            // Both turns are about world axes, so moving up tips the model the same way however
            // far it has been turned. With a dragging speed of 5, an axis value of 0.4 gives 2
            // degrees.
            model->RotateInWorld({axis.y * _draggingSpeed, 0.f, 0.f});
            break;
        }
        case TouchState::Up:
            // The idle clip goes on as soon as the finger leaves; only the spin waits for the spring back.
            mAnimator->SetEnabled(true);
            engine::TweenLocalRotation(model, mOriginalLocalRotation, SPRING_BACK_SECONDS).OnComplete(this, [this] {
                mIsTouching = false;
            });
            break;
    }
}

}  // namespace Zorvan3D::inline UI
