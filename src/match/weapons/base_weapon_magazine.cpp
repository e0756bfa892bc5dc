/*
 * Runs the magazine from shot to reload. A shot spends a round through ReduceAMMO, an empty
 * magazine or a completed hold starts the cooldown, and OnFrame watches the clock until ReloadAMMO
 * ends it. Both timers store a start time and compare it with the current time, so nothing is
 * counted down.
 */
#include "core/utils/chance.h"
#include "match/effects/effect_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

using engine::Color;
using Zorvan3D_GameUtils::CheckLuckyFromFactor;

namespace {

constexpr float HOLD_SECONDS = 0.8f;
constexpr Color DOUBLE_SHOT_COLOR = Color::FromBytes(255, 127, 0);
constexpr Color PRESERVE_AMMO_COLOR = Color::FromBytes(255, 231, 20);

void Announce(const Zorvan3D_BaseHero& hero, const std::string& text, Color color) {
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SpawnNotificationTextEffect(hero.GetHeadPosition(), text, color, &hero.Object());
}

}  // namespace

void Zorvan3D_BaseWeapon::ReduceAMMO() {
    // The flag was won by an earlier shot and is kept on the hero. The free shot returns before
    // the roll below, so it cannot win another one, and it does not count in the wave either.
    if (mOwnerHero->IsCanDoubleShot()) {
        Announce(*mOwnerHero, "DOUBLE SHOT", DOUBLE_SHOT_COLOR);
        mOwnerHero->SetIsCanDoubleShot(false);
        return;
    }

    float doubleShotChance = mBonus.mDoubleShotRatio;
    // This has to come before the round is taken off, since the last bullet is the one fired while
    // the count is still 1.
    if (IsLastBullet()) doubleShotChance += GetBonusValue(AbilityType::DoubleShot, Condition::LastBullet);
    mOwnerHero->SetIsCanDoubleShot(CheckLuckyFromFactor(doubleShotChance * 100.f));

    ++mCountAmountOfTimesForShotInAWave;
    // A preserved round still counts as a shot in the wave. If it was the last one, it stays the
    // last one and no cooldown starts.
    if (CheckLuckyFromFactor(mBonus.mChanceToPreserveAMMORatio * 100.f)) {
        Announce(*mOwnerHero, "PRESERVE AMMO", PRESERVE_AMMO_COLOR);
    } else if (--mRemainingAMMO <= 0) {
        StartCooldown();
    }
}

// It also ends a hold, which would otherwise complete during the cooldown and start it all over again.
void Zorvan3D_BaseWeapon::StartCooldown() {
    mStartTimeForCooldown = engine::Time::Now();
    mIsWaitingForCooldownState = true;
    mIsHoldingToReloadBullet = false;
}

void Zorvan3D_BaseWeapon::ReloadAMMO() {
    PlaySound(_reloadCompletedAudioClip);
    mIsWaitingForCooldownState = false;
    mRemainingAMMO = TotalAMMO();
    mOwnerHero->UpdateUIForRemainingAMMO(this, true);
}

void Zorvan3D_BaseWeapon::SetIsHoldingToReloadBullet(bool isHolding) {
    mIsHoldingToReloadBullet = isHolding;
    // Passing true again during a hold starts its time afresh.
    if (isHolding) mStartTimeForHoldingToReloadBullet = engine::Time::Now();
}

void Zorvan3D_BaseWeapon::OnFrame() {
    // ReloadAMMO clears the waiting state, so it runs once for each cooldown.
    if (mIsWaitingForCooldownState && engine::Time::Now() - mStartTimeForCooldown > TotalCooldown()) ReloadAMMO();
    if (mIsHoldingToReloadBullet) ContinueHold();
}

// A completed hold fills the magazine at once, but costs the same cooldown as an empty one.
void Zorvan3D_BaseWeapon::ContinueHold() {
    const float held = engine::Time::Now() - mStartTimeForHoldingToReloadBullet;
    mOwnerHero->UpdateUIForHoldingReloadAMMO(held / HOLD_SECONDS);
    if (held <= HOLD_SECONDS) return;

    // Starting the cooldown also clears the hold, so this part runs once. It comes before the
    // check for a full magazine, so holding with nothing to refill costs the cooldown as well.
    StartCooldown();
    if (mRemainingAMMO >= TotalAMMO()) return;
    mRemainingAMMO = TotalAMMO();
    mOwnerHero->UpdateUIForRemainingAMMO(this, false);
    const auto effects = Zorvan3D_EffectManager::Instance;
    effects->SetupForAttackRangeSymbol(true, true, &mOwnerHero->Object(), TotalAttackRange(), Color::RED, Color::RED);
}

}  // namespace Zorvan3D::inline Entity
