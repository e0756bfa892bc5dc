#pragma once

#include <vector>

#include "core/records/adverse_effect.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace Zorvan3D::inline Entity {
class Zorvan3D_BaseWeapon;
}

namespace Zorvan3D {

// One hit, whoever deals it. It is handed on by value, so what a victim adds to its copy never reaches the next
// victim. Chances are fractions of 1. The fields are public and keep their own names: an accessor that did no more
// than read and write each one would add nothing.
struct Zorvan3D_DamageInfo {
    // The first effect of each kind wins: a second one is dropped.
    void UpdateListAdverceEffects(const AdverseEffect& adverceEffectAffectToCharacter);

    int mImmediateDamage = 0;      // before the victim's armour
    int mDamageOverTime = 0;       // each tick of a burning area that the hit starts
    float mForceOfFightOff = 0.f;  // knock-back, weighed against the victim's mass
    float mCritChange = 0.f;
    float mArmorPiecingRatio = 0.f;
    float mChanceToPierceRatio = 0.f;  // that the bullet flies on through the victim
    float mStunRatio = 0.f;
    float mSlowRatio = 0.f;
    float mHeadshotRatio = 0.f;
    float mRicochetRatio = 0.f;
    float mFreezeRatio = 0.f;
    float mPoisonTouchRatio = 0.f;
    std::vector<AdverseEffect> mListAdverseEffects;       // applied in order, after the damage
    engine::Ref<Zorvan3D_BaseWeapon> mShootedFromWeapon;  // empty unless one of the hero's weapons dealt it
    bool mIsDamageCausedByMelee = false;
};

inline namespace Interface {
inline namespace Logic {

// Whatever can be hurt. A hit finds its victim by asking the struck object for this.
class Zorvan3D_IDamage {
public:
    // The direction runs from the attacker towards the victim. The attacker is told nothing back when the hit is
    // handled: no victim has anything to tell, so the entry takes no callback.
    virtual void BeingAttacked(Zorvan3D_DamageInfo damageInfo, engine::Vector3 hitPosition,
                               engine::Vector3 hitDirection) = 0;

protected:
    ~Zorvan3D_IDamage() = default;
};

}  // namespace Logic
}  // namespace Interface

}  // namespace Zorvan3D
