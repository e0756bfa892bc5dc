#include "engine/animation/animator.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

// Comes to rest from walking or running, and from nothing else.
void Zorvan3D_BaseHero::Idle() {
    const State state = mCurrentAnimationType;
    if (state != State::Jump && state != State::Attack && state != State::Death) Enter(State::Idle);
}

void Zorvan3D_BaseHero::Enter(State state, float speedAnim) {
    mCurrentAnimationType = mIsDeath ? State::Death : state;
    // An attack clip that waits at its first frame for the next shot goes on waiting.
    if (mCurrentAnimationType != State::Attack) ControlPauseStateForAnimationToAimOrReloadAMMO(false);
    const float ratio = ChangeTheTransformOfWeaponBasedOnCurrentStateAnimation();
    if (mAnimator->Speed() > 0.f && !mAnimator->IsInTransition()) mAnimator->SetSpeed(ratio * speedAnim);
    mAnimator->SetInteger(engine::Animator::STATE_PARAMETER, static_cast<int>(mCurrentAnimationType));
}

// Poses the weapon, and gives the speed at which the playing clip lasts as long as the weapon wants it to.
float Zorvan3D_BaseHero::ChangeTheTransformOfWeaponBasedOnCurrentStateAnimation() {
    const auto* setup = mUsingWeapon ? mUsingWeapon->GetWeaponSetupForCurrentAnimation(mCurrentAnimationType) : nullptr;
    if (!setup) return 1.f;
    if (setup->IsChangedPosAndRotationOfWeapon()) {
        mUsingWeapon->Object().SetLocalPosition(setup->LocalPosition());
        mUsingWeapon->Object().SetLocalEulerAngles(setup->LocalEulerAngles());
    }
    const bool isTimed = setup->IsOverridedAnimSpeed() && setup->AnimClipDuration() > 0.f;
    return isTimed ? mAnimator->ClipLength() / setup->AnimClipDuration() : 1.f;
}

void Zorvan3D_BaseHero::ControlPauseStateForAnimationToAimOrReloadAMMO(bool isPause) {
    mAnimator->SetSpeed(isPause ? 0.f : 1.f);
}

}  // namespace Zorvan3D::inline Entity
