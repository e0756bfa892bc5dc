/*
 * Answers, by tables written out in code, which pairs of ability type and condition have an effect
 * in a level. There is one overload each for weapon bonuses, gears and heroes, and each picks the
 * list for the condition and looks for the type in it. They keep no state, and a pair that no case
 * accepts counts as doing nothing. The tables do not follow the game by themselves: when a level
 * starts or stops using a pair, its case here must change too.
 */
#include "check/acting_abilities.h"

#include <algorithm>
#include <initializer_list>

namespace Zorvan3D::inline Tools {

namespace {

// Type is deduced from both arguments, so a list with another enum's values does not compile.
template <class Type>
bool IsAmong(Type type, std::initializer_list<Type> types) {
    return std::ranges::count(types, type) > 0;
}

}  // namespace

bool ActsInPlay(AbilityType type, ConditionToAffectForAbility condition) {
    using enum AbilityType;
    using enum ConditionToAffectForAbility;
    switch (condition) {
        case AffectImmediate:
            // This case names the exceptions, so a new type counts as acting at once until it is
            // listed here, while under the other conditions it counts as doing nothing until it is
            // added. HeroArmor is in no other list, so no condition accepts it.
            return !IsAmong(type, {HeroArmor, StrikeLightning, DeathBomb, Freeze});
        case MiniBossOrBoss:
            return IsAmong(type, {Damage, CritChange, CritDamage, Stun, Slow, ChanceToPierce, HeroSpeed});
        case BeneficialEffectDurationsOfKillEnemy:
            return IsAmong(type, {Damage, StrikeLightning, DeathBomb, Ricochet, HeroSpeed});
        case EnemyHealthLessThanSomePercent:
            return IsAmong(type, {Damage, CritDamage, Stun, Slow, Headshot, ChanceToPierce});
        case EnemyHealthGreaterThanSomePercent:
            return IsAmong(type, {Damage, CritChange, Slow, Freeze, PoisonTouch, ChanceToPierce});
        case BasedOnFarRange:
            return IsAmong(type, {Damage, CritDamage});
        case BeHit:
            return IsAmong(type, {Damage, CritChange, Headshot, DoubleShot, Stun, Slow, ChanceToPierce, HeroSpeed});
        case LastBullet:
            return IsAmong(type, {Damage, CritChange, Stun, Slow, ChanceToPierce, Ricochet, Freeze, PoisonTouch,
                                  DoubleShot, HeroSpeed, HeroShield});
        // No type acts at near range, though far range takes Damage and CritDamage; the case is
        // spelled out to keep the switch complete.
        case BasedOnNearRange:
            break;
    }
    // There is no default above, so a compiler can warn when a new condition has no case; until it
    // gets one, it ends here.
    return false;
}

bool ActsInPlay(GearAbilityType type, GearConditionToAffectForAbility condition) {
    using enum GearAbilityType;
    using Condition = GearConditionToAffectForAbility;
    switch (condition) {
        case Condition::AffectImmediate:
            // Here the types that act are listed, not the exceptions as for weapons and heroes, so
            // a new gear type is refused until it is added.
            return IsAmong(type, {Damage, CritChange, ChanceToPierce, HeroShield});
        case Condition::WeaponKind:
            return IsAmong(type, {Damage, ChanceToPierce});
        // These five conditions share one answer: Damage and nothing else.
        case Condition::BasedOnNonAttackStateOfHero:
        case Condition::RemainingWeaponsInCooldownTime:
        case Condition::AmountEnemiesInRange:
        case Condition::MissedShot:
        case Condition::EnemyBeDamagedByExplosive:
            return type == Damage;
        case Condition::EnemyBeHitCritChance:
            return type == CooldownForReloadAMMO;
        case Condition::BeHit:
            return type == HeroSpeed;
        case Condition::BeHitByEnemyKind:
            return type == HeroShield;
        case Condition::KilledAnyEnemy:
            return type == Healing;
    }
    return false;
}

bool ActsInPlay(HeroAbilityType type, HeroConditionToAffectForAbility condition) {
    using enum HeroAbilityType;
    using enum HeroConditionToAffectForAbility;
    switch (condition) {
        case AffectImmediate:
            // The first two act only on a kill, in the last case below; ChanceToInstantReload is
            // accepted under no condition.
            return !IsAmong(type, {StrikeLightning, DeathBomb, ChanceToInstantReload});
        case EnemyHealthLessThanSomePercent:
        case EnemyHealthGreaterThanSomePercent:
        case BasedOnFarRange:
            return type == Damage;
        case BeneficialEffectDurationsOfKillEnemy:
            // Narrower than the same condition for weapons, which also takes Damage, Ricochet and
            // HeroSpeed.
            return IsAmong(type, {StrikeLightning, DeathBomb});
    }
    return false;
}

}  // namespace Zorvan3D::inline Tools
