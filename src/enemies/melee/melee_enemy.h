#pragma once

#include "enemies/base/base_enemy.h"

namespace Zorvan3D::inline Entity {

// An enemy that runs up to the hero and strikes him, if he is still in reach when the blow falls.
class Zorvan3D_MeleeEnemy : public Zorvan3D_BaseEnemy {
public:
    void DescribeClipEvents(engine::ClipEvents& events) override;

protected:
    static constexpr float BLOW_EFFECT_SECONDS = 1.7f;

    // The plain one swings through, hero or no hero: its clips may share this event with the kinds that heed it.
    virtual void CheckHeroInRangeBeforeStartAnimation_AnimationEvent() {}
    // Calls off a swing at a hero who has got away or died.
    void CallOffSwingAtAHeroGoneOrDead();
    void Attack_AnimationEvent() override;

    bool IsHeroInReach() const;
    void StandDownIfHeroIsDead();
    // Its damage alone; and with its damage over time and adverse effects as well.
    Zorvan3D_DamageInfo PlainBlow() const;
    Zorvan3D_DamageInfo FullBlow() const;
    static void ShakeCamera(float seconds);
};

// A melee enemy that leaps low walls and water on its way.
class Zorvan3D_NinjaEnemy : public Zorvan3D_MeleeEnemy {
private:
    void ChaseTargetWhenJustDetected() override;
};

}  // namespace Zorvan3D::inline Entity
