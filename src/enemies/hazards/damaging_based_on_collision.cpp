/*
 * Passes the stored damage to whatever enters the trigger, provided that it is of the side this
 * volume is set to hurt.
 */
#include "enemies/hazards/damaging_based_on_collision.h"

#include "enemies/base/base_enemy.h"
#include "engine/physics/collider.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {
namespace {

// A collider that lacks either the component or the tag is passed over.
template <class Victim>
void HitIfTagged(const engine::Collider& collider, std::string_view tag, const Zorvan3D_DamageInfo& damageInfo) {
    const auto victim = collider.GetComponent<Victim>();
    if (victim && collider.Object().HasTag(tag)) victim->BeingAttacked(damageInfo);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_DamagingBasedOnCollision);

// The damage is read at the moment of entry, so SetDamageInfo must come before the contact and
// changes nothing for those already inside.
void Zorvan3D_DamagingBasedOnCollision::OnTriggerEnter(engine::Collider& other) {
    if (_isUsedToDamageHero) {
        HitIfTagged<Zorvan3D_BaseHero>(other, "Player", mDamageInfo);
    } else {
        HitIfTagged<Zorvan3D_BaseEnemy>(other, "Enemy", mDamageInfo);
    }
}

}  // namespace Zorvan3D::inline Entity
