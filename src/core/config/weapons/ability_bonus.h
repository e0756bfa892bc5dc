#pragma once

#include <vector>

#include "core/config/weapons/weapon_kind_flags.h"
#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

// What a weapon's ability bonus improves.
ENGINE_ENUM(AbilityType, Damage, CritChange, CritDamage, Headshot, Fightoff, Accuracy, AMMO, ChanceToPreserveAMMO,
            MultiBulletsInAShot, BulletsAngle, FireRate, ExplosionRadius, AttackRange, CooldownForReloadAMMO, HeroSpeed,
            HeroShield, HeroArmor, ArmorPiecing, DoubleShot, Stun, StrikeLightning, DeathBomb, Slow, ChanceToPierce,
            ChanceToInstantReload, Ricochet, Freeze, PoisonTouch);

// When it acts.
ENGINE_ENUM(ConditionToAffectForAbility, AffectImmediate, MiniBossOrBoss, BeneficialEffectDurationsOfKillEnemy,
            EnemyHealthLessThanSomePercent, EnemyHealthGreaterThanSomePercent, BasedOnFarRange, BasedOnNearRange, BeHit,
            LastBullet);

// The numbers of a weapon's ability bonus at one rarity.
class AbilityValue : public WeaponKindFlags {
public:
    void Describe(engine::Fields& fields) {
        WeaponKindFlags::Describe(fields);
        ENGINE_FIELDS(fields, _affectValue, _baseValue, _rankupValue, _limitBreakValue);
    }

    float AffectValue() const { return _affectValue; }
    float BaseValue() const { return _baseValue; }
    float RankupValue() const { return _rankupValue; }
    float LimitBreakValue() const { return _limitBreakValue; }

private:
    float _affectValue = 0.f;  // the condition's own number: seconds, a health fraction or a chance
    float _baseValue = 0.f;
    float _rankupValue = 0.f;      // added for each rank
    float _limitBreakValue = 0.f;  // added for each limit break
};

// One entry of the catalogue from which a new weapon draws its ability bonuses. An all-zero one stands for none.
class AbilityBonus {
public:
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _ablityBonusID, _abilityType, _conditionToAffectForAbility, _listAbilityValue);
    }

    int AblityBonusID() const { return _ablityBonusID; }
    Configuration::AbilityType AbilityType() const { return _abilityType; }
    Configuration::ConditionToAffectForAbility ConditionToAffectForAbility() const {
        return _conditionToAffectForAbility;
    }
    const std::vector<AbilityValue>& ListAbilityValue() const { return _listAbilityValue; }

    // Rarities count from 0; outside the list the value is all zero.
    const AbilityValue& GetAbilityValueInfo(int rarity) const { return OrZero(ElementAt(_listAbilityValue, rarity)); }

private:
    int _ablityBonusID = 0;  // an owned weapon stores it, so it never changes
    Configuration::AbilityType _abilityType = AbilityType::Damage;
    Configuration::ConditionToAffectForAbility _conditionToAffectForAbility =
        ConditionToAffectForAbility::AffectImmediate;
    std::vector<AbilityValue> _listAbilityValue;
};

}  // namespace Zorvan3D::inline Configuration
