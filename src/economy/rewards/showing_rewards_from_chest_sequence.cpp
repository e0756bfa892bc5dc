// The reveal out of a chest: the wait before the first reward, the tap that flies the next reward out of the chest,
// and the skip to the grid, which the last reward's landing takes too.

#include "economy/rewards/showing_rewards_from_chest.h"

#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/transform_tweens.h"
#include "match/effects/disable_gameobject.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// Handed to the pool as the limit on chest effects. FlyNextReward tests what it gets back, so a
// flight goes on without a burst when no effect comes.
constexpr int MAX_EFFECTS = 100;
// Shared by the growing and the moving tween, so that a tile reaches its full size just as it
// lands.
constexpr float FLIGHT_SECONDS = 0.4f;

}  // namespace

// The flag goes up before the reveal is asked for, since RevealNextReward refuses as long as it is
// down.
engine::Routine Zorvan3D_ShowingRewardsFromChest::WaitToShowFirstReward() {
    co_await engine::Seconds(_waitDurationsForShowingFirstReward);
    mIsAllowToTap = true;
    OnDoAnimationForShowingReward();
}

engine::Routine Zorvan3D_ShowingRewardsFromChest::WaitForNextTap() {
    mIsAllowToTap = false;
    co_await engine::Seconds(_delayDurationsForNextTap);
    mIsAllowToTap = true;
}

// False means only that the tap came during the lock. An empty queue still gives true: the tap has
// played its sound and put away the landed tiles, but nothing flies.
bool Zorvan3D_ShowingRewardsFromChest::RevealNextReward() {
    if (!mIsAllowToTap) return false;
    mSoundManager->Play2DEffectSound(_audioClipForOpeningChest);
    // The lock is timed from the tap, not from the landing: with a delay of 0.2 s, a second tile
    // can take off while the first is halfway through its 0.4 s flight.
    StartRoutine(WaitForNextTap());
    DisableElementOfListRewardUIHasCompletedAnimation();
    if (mQueueOfListRewardUINeedToDoAnim.empty()) return true;
    if (mChestAnimator) mChestAnimator->Play(OPEN_CHEST_STATE);  // none for a kind without a model
    _psSparkEffectWhenOpenedChest->SetEmission(true);
    _psSparkEffectWhenOpenedChest->Replay();
    FlyNextReward();
    return true;
}

// The queue must not be empty. The tile leaves it at take-off and joins the completed list only on
// landing, so in between it is in neither.
void Zorvan3D_ShowingRewardsFromChest::FlyNextReward() {
    const Part tile = mQueueOfListRewardUINeedToDoAnim.front();
    mQueueOfListRewardUINeedToDoAnim.pop_front();
    tile->SetActive(true);
    tile->SetPosition(_tfmShowingAnimationOfRewardUI_StartPos->Position());
    tile->SetLocalScale(engine::ZERO);
    engine::TweenScale(tile, _endScaleRatioForRewardUIUseForAnim, FLIGHT_SECONDS);
    engine::TweenPosition(tile, _tfmShowingAnimationOfRewardUI_EndPos->Position(), FLIGHT_SECONDS)
        .OnComplete(this, [this, tile] {
            mListRewardUIHasCompletedForDoingAnimation.push_back(tile);
            // Empty means that no tile is left to take off. The landing then ends the reveal by
            // the same path as the skip button.
            if (!mQueueOfListRewardUINeedToDoAnim.empty()) return;
            SetShown(tile, false);
            OnSkipToOpenChest();
        });
    if (const auto effect = Zorvan3D_ObjectPooling::GetObjectToSpawn(
            _templateOpenChestEffect, _tfmShowingAnimationOfRewardUI_EndPos, mListOpenChestEffects, MAX_EFFECTS)) {
        effect->Object().SetPosition(_tfmShowingAnimationOfRewardUI_EndPos->Position());
        effect->Setup(true);
    }
}

void Zorvan3D_ShowingRewardsFromChest::OnSkipToOpenChest() {
    DisableElementOfListRewardUIHasCompletedAnimation();
    StopFlightsInTheAir();
    TurnOnOrTurnOffListRewardUIs(true, false);
    DisableElementsForQueueOfListRewardUINeedToDoAnim();
    // FillTiles appends to this queue without emptying it, so a leftover tile would fly again
    // among the next chest's rewards.
    mQueueOfListRewardUINeedToDoAnim.clear();
    mListRewardUIHasCompletedForDoingAnimation.clear();
    _psSparkEffectWhenOpenedChest->SetEmission(false);
    DestroyChestModel();
}

}  // namespace Zorvan3D::inline UI
