#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

// TODO(match): the hero's behaviour.
void Zorvan3D_BaseHero::Describe(engine::Fields&) {}
void Zorvan3D_BaseHero::DescribeClipEvents(engine::ClipEvents&) {}
void Zorvan3D_BaseHero::BeingAttacked(Zorvan3D_DamageInfo, engine::Vector3, engine::Vector3) {}

engine::Routine Zorvan3D_BaseHero::CheckForPickupNewWeapon(std::string, bool) {
    co_return;
}

}  // namespace Zorvan3D::inline Entity
