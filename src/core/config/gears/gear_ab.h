#pragma once

#include <vector>

#include "core/game_consts.h"
#include "core/utils/lookup.h"
#include "engine/content/fields.h"

namespace Zorvan3D::inline Configuration {

// What a gear's ability bonus improves.
ENGINE_ENUM(GearAbilityType, Damage, CritChange, HeroSpeed, HeroShield, ChanceToPierce, Healing, CooldownForReloadAMMO);

// When it acts.
ENGINE_ENUM(GearConditionToAffectForAbility, AffectImmediate, WeaponKind, BasedOnNonAttackStateOfHero,
            RemainingWeaponsInCooldownTime, AmountEnemiesInRange, MissedShot, EnemyBeDamagedByExplosive,
            EnemyBeHitCritChance, BeHit, BeHitByEnemyKind, KilledAnyEnemy);

// The numbers of a gear's ability bonus at one rarity, and the gear kinds on which it works.
class GearABValue {
public:
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _affectValue, _baseValue, _isUsedForHead, _isUsedForBody, _isUsedForWrist,
                      _isUsedForGadget);
    }

    float AffectValue() const { return _affectValue; }
    float BaseValue() const { return _baseValue; }

    bool IsUsedFor(GearKind kind) const {
        switch (kind) {
            case GearKind::Head:
                return _isUsedForHead;
            case GearKind::Body:
                return _isUsedForBody;
            case GearKind::Wrist:
                return _isUsedForWrist;
            case GearKind::Gadget:
                return _isUsedForGadget;
        }
        return false;
    }

private:
    float _affectValue = 0.f;  // the condition's own number: seconds, cells, a weapon kind, or 0 for melee
    float _baseValue = 0.f;
    bool _isUsedForHead = false;
    bool _isUsedForBody = false;
    bool _isUsedForWrist = false;
    bool _isUsedForGadget = false;
};

// One entry of the catalogue from which a new gear draws its ability bonuses. An all-zero one stands for none.
class GearAB {
public:
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _gearAblityBonusID, _gearAbilityType, _gearConditionToAffectForAbility,
                      _listGearAbilityValue);
    }

    int GearAblityBonusID() const { return _gearAblityBonusID; }
    Configuration::GearAbilityType GearAbilityType() const { return _gearAbilityType; }
    Configuration::GearConditionToAffectForAbility GearConditionToAffectForAbility() const {
        return _gearConditionToAffectForAbility;
    }

    // Rarities count from 0; outside the list the value is all zero.
    const GearABValue& GetGearAbilityValue(int rarity) const {
        return OrZero(ElementAt(_listGearAbilityValue, rarity));
    }

private:
    int _gearAblityBonusID = 0;  // an owned gear stores it; also its row in the table of descriptions
    Configuration::GearAbilityType _gearAbilityType = GearAbilityType::Damage;
    Configuration::GearConditionToAffectForAbility _gearConditionToAffectForAbility =
        GearConditionToAffectForAbility::AffectImmediate;
    std::vector<GearABValue> _listGearAbilityValue;
};

}  // namespace Zorvan3D::inline Configuration
