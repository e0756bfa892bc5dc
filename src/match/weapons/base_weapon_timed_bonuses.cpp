/*
 * Raises a stat for some seconds and then lowers it by the same amount. Each method passes its own
 * record the cause, the duration, the change and a callback that adds to the stat; the record
 * calls that callback with the change and, after the wait, with its negative. As every stat has a
 * record of its own, one cause can run on several stats at once. The caller has to let the
 * returned routine run to its end, or the change stays in the stat.
 */
#include <algorithm>

#include "match/effects/effect_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"

namespace Zorvan3D::inline Entity {

using engine::Routine;

// The callback holds the stat by reference, so the negative amount lands in the field that was
// raised. Pass a member of the weapon and no local, which would be gone when the wait ends. Run
// deduces one amount type from both the change and this callback, so a change of another type than
// the stat does not compile.
template <class Amount>
engine::Callback<Amount> Zorvan3D_BaseWeapon::AdderOf(Amount& stat) {
    return {this, [&stat](Amount amount) { stat += amount; }};
}

// With a change of 20 for 5 seconds, the bonus rises by 20 and falls by 20 at second 5. The same
// cause at second 3 changes nothing, while another cause adds its own amount on top.
Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusImmediateDamage(float seconds, int change,
                                                                                   Condition cause) {
    return mListConditions_AffectingToDamage.Run(cause, seconds, change,
                                                 AdderOf(mBonus.mBonusDamageForImmediateDamage));
}

Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusCritChange(float seconds, float change,
                                                                              Condition cause) {
    return mListConditions_AffectingToCritChange.Run(cause, seconds, change, AdderOf(mBonus.mBonusCritChange));
}

Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusHeadshotRatio(float seconds, float change,
                                                                                 Condition cause) {
    return mListConditions_AffectingToHeadshotRatio.Run(cause, seconds, change, AdderOf(mBonus.mHeadshotRatio));
}

Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusDoubleShotRatio(float seconds, float change,
                                                                                   Condition cause) {
    return mListConditions_AffectingToDoubleShotRatio.Run(cause, seconds, change, AdderOf(mBonus.mDoubleShotRatio));
}

Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusStunRatio(float seconds, float change,
                                                                             Condition cause) {
    return mListConditions_AffectingToStunRatio.Run(cause, seconds, change, AdderOf(mBonus.mStunRatio));
}

Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusSlowRatio(float seconds, float change,
                                                                             Condition cause) {
    return mListConditions_AffectingToSlowRatio.Run(cause, seconds, change, AdderOf(mBonus.mSlowRatio));
}

Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusChanceToPierceRatio(float seconds, float change,
                                                                                       Condition cause) {
    return mListConditions_AffectingToChanceToPierceRatio.Run(cause, seconds, change,
                                                              AdderOf(mBonus.mBonusChanceToPierceRatio));
}

// The last two belong to the hero, so they are taken back even if the weapon is replaced meanwhile.

Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusHeroSpeed(float seconds, float change,
                                                                             Condition cause) {
    // The current bonus is read at each call, so whatever else changed it during the wait is kept.
    const auto add = [hero = mOwnerHero](float speed) { hero->SetBonusMaxSpeed(hero->BonusMaxSpeed() + speed); };
    // The rush shows at every trigger, also one that adds nothing to a rush under way.
    const auto announce = [hero = mOwnerHero, seconds] {
        const auto effects = Zorvan3D_EffectManager::Instance;
        effects->SpawnMovementSpeedFXOfHero(&hero->Object(), hero->GetBodyPosition(), hero->Object().Forward(),
                                            seconds);
    };
    return mListConditions_AffectingToHeroSpeed.Run<float>(cause, seconds, change, {mOwnerHero, add},
                                                           {mOwnerHero, announce});
}

Routine Zorvan3D_BaseWeapon::ChangeBonusValueForAPeriodOfTime_BonusHeroShield(float seconds, float change,
                                                                              Condition cause) {
    // What hits have already spent is not taken a second time.
    const auto add = [hero = mOwnerHero](int shield) {
        // If a shield of 50 has lost 30 to hits, 20 is left, and taking back 50 gives 0 and not
        // -30.
        hero->SetBonusShield(std::max(0, hero->BonusShield() + shield));
    };
    // The change becomes a whole number once, before the start, so the amount taken back is
    // exactly the one given.
    return mListConditions_AffectingToHeroShield.Run<int>(cause, seconds, engine::ToInt(change), {mOwnerHero, add});
}

}  // namespace Zorvan3D::inline Entity
