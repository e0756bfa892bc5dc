/*
 * Prepares a gear from its saved info and answers questions about its bonuses. SetupGear loads the
 * attributes and the bonus collection first, then applies the gear to the hero. Later queries find
 * a bonus by ability and condition, read its value for the saved rarity and convert it for the
 * kind of gear. The two routines at the end hand timed changes of weapon damage and hero speed to
 * a list for each.
 */
#include "match/gears/gear_base.h"

#include "core/utils/ability_values.h"
#include "core/utils/managers.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

void Zorvan3D_GearBase::SetupGear(const Zorvan3D_GearInfo& gearInfo, engine::Ref<Zorvan3D_BaseHero> hero) {
    // Invalid info leaves the gear exactly as it was, and the hero is not affected either.
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(gearInfo)) return;
    mGearInfo = gearInfo;
    mGearKind = Model().GearKind();
    // A gear whose rolls are lost has the full values of its model.
    if (const auto save = Zorvan3D_GameUtils::SaveAndLoadDataManager()) {
        SetupBaseAttributes(save->GetAllowanceOfGearAttributes(GearID()).value_or(AllowanceOfGearAttributes()));
        SetupSpecialAttributes(
            save->GetAllowanceOfGearSpecialAttributes(GearID()).value_or(AllowanceOfGearSpecialAttributes()));
    }
    if (const auto registry = Zorvan3D_GameUtils::GearManager()) {
        // The registry sets up the bonuses once per gear ID. This must precede the fetch below,
        // which reads what was set up.
        if (!registry->HasSetuppedBonusAbilitiesForThisGear(GearID())) registry->SetupAbilityBonusForGear(gearInfo);
        mCollectionForBonusAbilities = registry->GetCollectionsForBonusAbilitiesOfgear(gearInfo);
    }
    // The hero comes last, when attributes and bonuses are in place. A null hero is allowed and
    // only skips this step.
    if (hero) DoAffectToHero(*hero);
}

// Both the ability and the condition must match. The result is null when no bonus does, so callers
// have to check it.
const GearAB* Zorvan3D_GearBase::TryToGetAbilityBonusBasedOnProperty(GearAbilityType abilityType,
                                                                     Condition condition) const {
    return FindIf(mCollectionForBonusAbilities, [&](const GearAB& bonus) {
        return bonus.GearAbilityType() == abilityType && bonus.GearConditionToAffectForAbility() == condition;
    });
}

const GearABValue& Zorvan3D_GearBase::GetAbilityValue(GearAbilityType abilityType, Condition condition) const {
    const GearAB* bonus = TryToGetAbilityBonusBasedOnProperty(abilityType, condition);
    const auto save = Zorvan3D_GameUtils::SaveAndLoadDataManager();
    // Without the save there is no rarity to read, and so no bonus.
    const auto rarity =
        bonus && save ? save->TryToGetRarityOfGearAbilityBonus(bonus->GearAblityBonusID(), GearID()) : std::nullopt;
    // A rarity exists only if a bonus was found, so the dereference cannot meet a null pointer. In
    // the other cases OrZero receives null and supplies the zero value.
    return OrZero(rarity ? &bonus->GetGearAbilityValue(*rarity) : nullptr);
}

float Zorvan3D_GearBase::GetBonusValue(GearAbilityType abilityType, Condition condition) const {
    return Zorvan3D_GameUtils::GetBonusValueFromAbilityBonus_ForGear(mGearKind,
                                                                     GetAbilityValue(abilityType, condition));
}

float Zorvan3D_GearBase::GetAffectValue(GearAbilityType abilityType, Condition condition) const {
    return Zorvan3D_GameUtils::GetAffectValueFromAbilityBonus_ForGear(mGearKind,
                                                                      GetAbilityValue(abilityType, condition));
}

engine::Routine Zorvan3D_GearBase::ChangeBonusValueForAPeriodOfTime_BonusImmediateDamageForWeapon(
    engine::Ref<Zorvan3D_BaseWeapon> weapon, float seconds, int change, Condition cause) {
    // The change is added to the bonus of that moment instead of restoring a remembered value, so
    // other changes made meanwhile survive: 10 raised by 5 and by another source's 3 is 18, and
    // taking 5 away leaves 13.
    const auto add = [weapon](int by) {
        weapon->SetBonusDamageForImmediateDamage(weapon->BonusDamageForImmediateDamage() + by);
    };
    return mListConditions_AffectingToImmediateDamageForWeapon.Run<int>(cause, seconds, change, {weapon, add});
}

engine::Routine Zorvan3D_GearBase::ChangeBonusValueForAPeriodOfTime_IncreaseMovementSpeedForHero(
    engine::Ref<Zorvan3D_BaseHero> hero, float seconds, float change, Condition cause) {
    // The hero reference is captured by value, because the callback can be used after this
    // function has returned.
    const auto add = [hero](float by) { hero->SetBonusMaxSpeed(hero->BonusMaxSpeed() + by); };
    return mListConditions_AffectingToMovementSpeedForHero.Run<float>(cause, seconds, change, {hero, add});
}

}  // namespace Zorvan3D::inline Entity
