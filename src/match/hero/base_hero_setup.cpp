/*
 * Readies the hero on the first frame of an area. It subscribes to the hub, loads the stats of the
 * saved level, takes over what was carried from the previous area, and then adds the gear and
 * ability bonuses. The order in OnFirstFrame matters: the bonuses are shares of the maximum health
 * that TakeLevelStats sets, and the gears are gone through after InitGears. The bars come last,
 * since they show the finished totals.
 */
#include <algorithm>

#include "core/config/heroes/hero_configurations.h"
#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/units.h"
#include "engine/animation/animator.h"
#include "match/effects/effect_manager.h"
#include "match/flow/base_health.h"
#include "match/flow/gameplay_manager.h"
#include "match/gears/gear_base.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

void Zorvan3D_BaseHero::OnFirstFrame() {
    mCurrentAnimationType = State::Idle;
    ListenToHub();
    TakeLevelStats();
    InitWeapons();
    InitGears();
    StartRoutine(FindWeaponSlotWillBeUsedForFirstTime(TELEPORT_IN_DURATIONS));
    TeleportIn();
    ChangeAttributesOfHeroWhenBeganGameplay();
}

void Zorvan3D_BaseHero::ListenToHub() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    // Traction and direction arrive as separate events. The first sets mMovementSpeed, the second
    // mMovementDirection, and Move combines the two.
    hub->OnChangeHeroSpeed.Add(this, &Zorvan3D_BaseHero::OnChangeSpeedBasedOnTractionForceOfJoystick);
    hub->OnUpdateHeroMovementDirection.Add(this,
                                           &Zorvan3D_BaseHero::OnUpdateMovementDirectionBasedOnDirectionFromJoystick);
    hub->OnSwitchUsingWeapon.Add(this, &Zorvan3D_BaseHero::OnSwitchWeapon);
    hub->OnControlHoldLoadoutButton.Add(this, &Zorvan3D_BaseHero::ControlHoldLoadoutButton);
    hub->OnInitTrialWeapon.Add(this, &Zorvan3D_BaseHero::OnInitTrialWeapon);
}

void Zorvan3D_BaseHero::TakeLevelStats() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    mUpgradeLevel = save->GetHeroUpgradeLevel(_heroConfigurations->HeroID());
    // A save may come from a version in which the hero had more levels.
    const auto* level = _heroConfigurations->GetHeroLevelInfo(
        engine::Clamp(mUpgradeLevel, 0, _heroConfigurations->GetMaxUpgradeLevel()));
    // Without level data the health, armour and speed keep the values they had, and the step below
    // for revives and carried health is skipped as well.
    if (!level) return;
    mCurrentHealth = mMaxHealth = level->Health();
    mArmor = level->Armor();
    // The original is kept apart because the weapon's mass is taken off it afresh each time. With
    // an original of 40 and a mass of 5, the working maximum becomes 40 - 20 * 5 / 10 = 30.
    mMaxMovementSpeedDefault = mOriginalMaxMovementSpeedDefault =
        Zorvan3D_GameUtils::GetRealSpeedInWorldFromSpeedOfGameDesignDocument(level->MaxMovementSpeed());

    const auto game = Zorvan3D_GameManager::Instance;
    if (game->IsFirstArea()) {
        // Revives are counted for the whole level, so later areas leave the count alone.
        game->SetRemainningOfTimesToRevive(Zorvan3D_GameManager::REVIVES_PER_LEVEL);
    } else {
        // The gate carries the health of a living hero; an area opened without it
        // (nothing carried yet) must not start the hero dead.
        mCurrentHealth = std::max(game->RemainingHeroHP(), 1);
        mBonusShield = game->RemainingShield();
    }
}

void Zorvan3D_BaseHero::TeleportIn() {
    const auto effects = Zorvan3D_EffectManager::Instance;
    // Just the bar and the body are hidden, not the hero's own object. Both are handed to the
    // effect's routine below, and nothing else here shows them again.
    _healthBar->Object().SetActive(false);
    _bodyAnimator->Object().SetActive(false);
    effects->InitTepeportEffectWhenStartGameplay(_prefabForTeleportEffectWhenStartGameplay);
    StartRoutine(effects->SpawnTeleportEffectWhenStartGameplay(&Object(), &_bodyAnimator->Object(),
                                                               &_healthBar->Object(), TELEPORT_IN_DURATIONS));
}

void Zorvan3D_BaseHero::ChangeAttributesOfHeroWhenBeganGameplay() {
    for (const auto& gear : mCollectionsForUsingGears) {
        const float share =
            gear->GetBonusValue(GearAbilityType::HeroShield, GearConditionToAffectForAbility::AffectImmediate);
        // The share is of the maximum health before the ability bonus below. With a maximum of
        // 400, a share of 0.25 adds 100 points of shield, and several gears add up.
        mBonusShield += engine::ToInt(share * mMaxHealth);
    }
    const float share = HeroABConfigurations()->GetBonusValueFromAbilityBonus_ForHero(
        _heroConfigurations->HeroID(), mUpgradeLevel, HeroAbilityType::MaxHP,
        HeroConditionToAffectForAbility::AffectImmediate);
    BonusMaxHP(engine::ToInt(share * mMaxHealth));
    // Health carried from the last area has had these bonuses once already.
    mCurrentHealth = std::min(mCurrentHealth, mMaxHealth);
    // Recorded once every gear has added its part, so it holds the full shield the hero begins
    // with.
    mBeganShield = mBonusShield;
    SetupBars();
}

void Zorvan3D_BaseHero::SetupBars() {
    _healthBar->SetupHealthBar(mMaxHealth);
    _healthBar->UpdateHealth(mCurrentHealth);
    _healthBar->SetupShieldBar(mBonusShield);
}

}  // namespace Zorvan3D::inline Entity
