#pragma once

#include <vector>

#include "core/config/heroes/hero_ab.h"
#include "core/records/damage_info.h"

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseEnemy;
class Zorvan3D_BaseHero;

// What the abilities of the hero, his weapon and his gear add to one hit on an enemy, and to the kill that it may be.
// It changes the record that it is given. A hit that no weapon dealt gains nothing from the weapon or the hero's
// abilities.
class HitBonuses {
public:
    HitBonuses(Zorvan3D_DamageInfo& hit, Zorvan3D_BaseEnemy& victim, engine::Ref<Zorvan3D_BaseHero> hero)
        : mHit(hit), mVictim(victim), mHero(hero), mWeapon(hit.mShootedFromWeapon) {}

    struct Outcome {
        bool isBeHeadshot = false;
        bool isCritDamage = false;
    };

    // Adds the bonuses that depend on the victim, and makes the rolls that come before its armour.
    Outcome Apply();
    // For the killing hit: timed bonuses, healing, chain lightning and the death bomb.
    void RewardKill();

private:
    void UpdateDamageInfoFromWeapon_HeadshotRatio();
    void UpdateDamageInfoFrom_WeaponAB(bool isBeHeadshot);
    void UpdateDamageInfoFrom_HeroAB();
    void FireSplittingBullets();
    void RollAdverseEffects();
    bool RollCritical();

    void HealByGears();
    void StrikeNeighbours(int damage);
    void DropBomb(int damage);

    static float SumOfBaseValues(const std::vector<HeroAB>& abilities);
    void AddDamage(int amount);
    // From 0 at the hero's feet to 1 at the end of the weapon's range.
    float Farness() const;

    Zorvan3D_DamageInfo& mHit;
    Zorvan3D_BaseEnemy& mVictim;
    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<Zorvan3D_BaseWeapon> mWeapon;
    float mTotalCritDamage = 0.f;
};

}  // namespace Zorvan3D::inline Entity
