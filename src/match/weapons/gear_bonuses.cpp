/*
 * Flattens the gears a hero wears into one list of bonuses, in the order of the gears and of the
 * abilities within each.
 */
#include "match/weapons/gear_bonuses.h"

#include "match/gears/gear_base.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

std::vector<GearBonus> GearBonusesOf(engine::Ref<Zorvan3D_BaseHero> hero) {
    std::vector<GearBonus> bonuses;
    for (const auto& gear : hero->CollectionsForUsingGears()) {
        for (const GearAB& ability : gear->CollectionForBonusAbilities()) {
            const auto type = ability.GearAbilityType();
            const auto condition = ability.GearConditionToAffectForAbility();
            // Equal bonuses are not merged, so two gears with the same ability give two entries.
            bonuses.push_back(
                {type, condition, gear->GetBonusValue(type, condition), gear->GetAffectValue(type, condition)});
        }
    }
    return bonuses;
}

}  // namespace Zorvan3D::inline Entity
