#pragma once

#include <vector>

#include "core/config/weapons/weapon_kind_flags.h"

namespace Zorvan3D::inline Configuration {

// What a hero's ability improves.
ENGINE_ENUM(HeroAbilityType, ArmorPiecing, Damage, MaxHP, Ricochet, CritChange, CritDamage, AttackRange, Accuracy,
            Fightoff, PoisonTouch, StrikeLightning, BulletsAngle, ChanceToPierce, AMMO, CooldownForReloadAMMO,
            ChanceToPreserveAMMO, DoubleShot, ChanceToInstantReload, Splitting, DeathBomb);

// When it acts.
ENGINE_ENUM(HeroConditionToAffectForAbility, AffectImmediate, EnemyHealthLessThanSomePercent,
            EnemyHealthGreaterThanSomePercent, BasedOnFarRange, BeneficialEffectDurationsOfKillEnemy);

// One ability that a hero can have.
class HeroAB : public WeaponKindFlags {
public:
    void Describe(engine::Fields& fields) {
        WeaponKindFlags::Describe(fields);
        ENGINE_FIELDS(fields, _heroAbilityType, _heroConditionToAffectForAbility, _affectValue, _baseValue, _ratioCP);
    }

    Configuration::HeroAbilityType HeroAbilityType() const { return _heroAbilityType; }
    Configuration::HeroConditionToAffectForAbility HeroConditionToAffectForAbility() const {
        return _heroConditionToAffectForAbility;
    }
    float AffectValue() const { return _affectValue; }
    float BaseValue() const { return _baseValue; }
    float RatioCP() const { return _ratioCP; }

private:
    Configuration::HeroAbilityType _heroAbilityType = HeroAbilityType::ArmorPiecing;
    Configuration::HeroConditionToAffectForAbility _heroConditionToAffectForAbility =
        HeroConditionToAffectForAbility::AffectImmediate;
    float _affectValue = 0.f;  // a health fraction, or the damage factor of poison, lightning and bombs
    float _baseValue = 0.f;    // a fraction of a stat, or a chance
    float _ratioCP = 0.f;      // its weight in the hero's combat power
};

// The abilities that a hero is offered at one level, of which the player keeps one.
class TonggleHeroAB {
public:
    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _upgradeLevelToActivated, _listHeroAB); }

    int UpgradeLevelToActivated() const { return _upgradeLevelToActivated; }
    const std::vector<HeroAB>& ListHeroAB() const { return _listHeroAB; }

    bool HasMultiAbilitiesForTongleHeroAB() const { return _listHeroAB.size() > 1; }
    // Stored upgrade levels count from 0, and the levels that the player sees from 1.
    bool IsUnlockedAt(int storedUpgradeLevel) const { return _upgradeLevelToActivated - 1 <= storedUpgradeLevel; }

private:
    int _upgradeLevelToActivated = 0;  // as the player sees it
    std::vector<HeroAB> _listHeroAB;
};

}  // namespace Zorvan3D::inline Configuration
