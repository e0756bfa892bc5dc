#pragma once

#include <optional>

#include "bot/threats.h"
#include "core/game_consts.h"

namespace Zorvan3D::inline Entity {
class Zorvan3D_BaseHero;
class Zorvan3D_BaseLootItem;
class Zorvan3D_BaseWeapon;
class Zorvan3D_NuclearBomb;
}  // namespace Zorvan3D::inline Entity

namespace Zorvan3D::inline Tools {

// Plays one area. It may look at anything, but all that it decides is which way to push the joystick: it walks until
// it has an enemy in its sights, stands to shoot, dodges, gathers the loot, opens the chest, and leaves by the gate.
// A bomb that is ticking comes before all of that.
class Bot {
public:
    explicit Bot(engine::Ref<Zorvan3D_BaseHero> hero);

    bool IsPlaying(engine::Ref<Zorvan3D_BaseHero> hero) const { return mHero == hero; }
    // Once a frame: a direction on the ground, or zero to stand.
    engine::Vector3 Decide();
    // In seconds of real time: since an enemy was last hurt, a pickup reached, or the revive was last offered.
    float TimeWithoutProgress() const;
    // Once a frame: the slot whose button to tap, when another weapon that is ready would do clearly more harm now, or
    // any other that is ready when the one in hand, which aims before each shot, has stood a while without going off.
    std::optional<LoadoutButton> WeaponToTake();

private:
    engine::Vector3 Defuse(const Zorvan3D_NuclearBomb& bomb);
    engine::Vector3 Fight();
    engine::Vector3 Evade(engine::Vector3 wish);
    void WatchEnemyHealth();
    bool HasClearShot() const;
    bool CanHit(const Zorvan3D_BaseWeapon& weapon) const;
    float HarmNow(const Zorvan3D_BaseWeapon& weapon) const;
    engine::Vector3 NearestEnemy() const;

    engine::Vector3 Leave();
    engine::Vector3 Gather(engine::Vector3 place, float reach);
    engine::Vector3 StandBy(engine::Vector3 place, float reach);
    engine::Ref<Zorvan3D_BaseLootItem> NextLoot() const;

    engine::Vector3 Position() const;
    engine::Vector3 Towards(engine::Vector3 goal);
    std::optional<engine::Vector3> PadOnTheWay(engine::Vector3 goal);

    engine::Ref<Zorvan3D_BaseHero> mHero;
    float mProgressTime;
    std::int64_t mEnemyHealth = 0;

    // In seconds of game time.
    float mFutileFire = 0.f;  // spent shooting since the last hit
    float mClosingIn = 0.f;   // left of a walk towards a better place to shoot from
    float mEvasion = 0.f;     // spent dodging since the last stand
    float mStand = 0.f;       // left of a stand that only danger on the ground breaks
    float mLootWait = 0.f;
    float mLootChase = 0.f;
    engine::Ref<Zorvan3D_BaseLootItem> mChasedLoot;
    engine::Ref<Zorvan3D_BaseWeapon> mUnfired;  // in hand, with so many rounds, when it last went off
    int mUnfiredRounds = 0;
    float mUnfiredFor = 0.f;                    // seconds of game time spent with a shot since it last went off
    engine::Ref<Zorvan3D_BaseWeapon> mPutAway;  // not to be taken until somebody is hurt
    float mSinceSwitch = 0.f;
    float mSinceCrossing = 0.f;
    engine::Vector3 mLastPosition;

    std::vector<engine::Ref<Zorvan3D_BaseLootItem>> mVisitedLoot;
};

}  // namespace Zorvan3D::inline Tools
