#pragma once

#include <vector>

#include "core/config/gears/gear_ab.h"
#include "core/config/gears/gear_allowances.h"
#include "core/config/gears/gear_info.h"
#include "match/weapons/timed_bonus.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;
class Zorvan3D_BaseWeapon;

// A gear that the hero wears, for one area. Putting it on applies its static attributes, once. From then on it only
// answers what its ability bonuses are worth, to whoever is about to apply one.
class Zorvan3D_GearBase {
public:
    using Condition = GearConditionToAffectForAbility;

    virtual ~Zorvan3D_GearBase() = default;

    // The hero must have its loadout by now. An invalid record changes nothing.
    void SetupGear(const Zorvan3D_GearInfo& gearInfo, engine::Ref<Zorvan3D_BaseHero> hero);

    const Zorvan3D_GearInfo& GearInfo() const { return mGearInfo; }
    const std::string& GearID() const { return mGearInfo.GearID(); }
    const std::vector<GearAB>& CollectionForBonusAbilities() const { return mCollectionForBonusAbilities; }

    // Null for one that it lacks.
    const GearAB* TryToGetAbilityBonusBasedOnProperty(GearAbilityType abilityType, Condition condition) const;
    // Both are 0 for a bonus that it lacks, or that is not for its kind.
    float GetBonusValue(GearAbilityType abilityType, Condition condition) const;
    // The condition's own number: seconds, cells, a weapon kind, or 0 for melee.
    float GetAffectValue(GearAbilityType abilityType, Condition condition) const;

    // Timed bonuses, each to be started on the hero. A condition does not stack with itself.
    engine::Routine ChangeBonusValueForAPeriodOfTime_BonusImmediateDamageForWeapon(
        engine::Ref<Zorvan3D_BaseWeapon> weapon, float seconds, int change, Condition cause);
    engine::Routine ChangeBonusValueForAPeriodOfTime_IncreaseMovementSpeedForHero(engine::Ref<Zorvan3D_BaseHero> hero,
                                                                                  float seconds, float change,
                                                                                  Condition cause);

protected:
    virtual void SetupBaseAttributes(const AllowanceOfGearAttributes& rolls) = 0;
    virtual void SetupSpecialAttributes(const AllowanceOfGearSpecialAttributes&) {}
    virtual void DoAffectToHero(Zorvan3D_BaseHero& hero) const = 0;

    const Zorvan3D_GearConfigurations& Model() const { return *mGearInfo.GearConfigurations(); }

private:
    const GearABValue& GetAbilityValue(GearAbilityType abilityType, Condition condition) const;

    Zorvan3D_GearInfo mGearInfo;
    GearKind mGearKind = GearKind::Head;
    std::vector<GearAB> mCollectionForBonusAbilities;
    TimedBonus<Condition> mListConditions_AffectingToImmediateDamageForWeapon;
    TimedBonus<Condition> mListConditions_AffectingToMovementSpeedForHero;
};

}  // namespace Zorvan3D::inline Entity
