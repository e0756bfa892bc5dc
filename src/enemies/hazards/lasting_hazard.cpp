/*
 * Runs a hazard that strikes in turns. Begin sets the damage, the pace and the end, and OnFrame
 * strikes whenever a turn is due.
 */
#include "enemies/hazards/lasting_hazard.h"

#include "enemies/base/base_enemy.h"
#include "engine/scene/time.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

void LastingHazard::Describe(engine::Fields& fields) {
    Hazard::Describe(fields);
    ENGINE_FIELDS(fields, _existDurations, _burnRadius);
}

void LastingHazard::Begin(const Zorvan3D_DamageInfo& source, const Timing& timing) {
    Restart();
    PlayParticles();
    mDamageInfo.mImmediateDamage = source.mDamageOverTime;
    mCountdown = timing.countdown;
    mTimeStartToBurn = engine::Time::Now() + timing.firstTurn;
    CallAfter(timing.duration, [this] { Deactivate(); });
}

void LastingHazard::OnFrame() {
    if (engine::Time::Now() <= mTimeStartToBurn) return;
    // Counted from this frame and not from when the turn was due, so a slow frame delays later
    // turns and never bunches them. With a countdown of 0.5, a turn due at 2.0 but run at 2.1 puts
    // the next after 2.6.
    mTimeStartToBurn = engine::Time::Now() + mCountdown;
    StrikeEnemiesWithin(_burnRadius, [this](Zorvan3D_BaseEnemy& enemy) { enemy.BeingAttacked(mDamageInfo); });
    if (IsWithin(mHero->GetBodyPosition(), _burnRadius)) {
        StrikeHero([this](Zorvan3D_BaseHero& hero) { HurtHero(hero); });
    }
}

void LastingHazard::HurtHero(Zorvan3D_BaseHero& hero) const {
    hero.BeingAttacked(mDamageInfo);
}

}  // namespace Zorvan3D::inline Entity
