/*
 * Starts explosives and launch flashes from the pools it is handed, with the data of one throw; a
 * pool that yields nothing just leaves its part out.
 */
#include "enemies/bosses/lobbing.h"

namespace Zorvan3D::inline Entity {

void Lob::Throw(EffectPool<Zorvan3D_Grenade>& explosives, EffectPool<Zorvan3D_WarningAreaOfExplosion>* warnings) const {
    const auto explosive = explosives.TakeAt(start);
    if (!explosive) return;
    explosive->ActivateNowWithTargetPosition(damage, target, radius);
    explosive->SetExistDurations(0.f);
    // Taken only once the explosive is in hand, so that no warning is shown for a throw that
    // failed.
    if (const auto warning = warnings ? warnings->Take() : nullptr)
        warning->Setup(radius, &explosive->Object(), target);
}

void Lob::Flash(EffectPool<Zorvan3D_FollowTargetGameobject>& flashes, std::optional<engine::Vector3> aim,
                engine::Ref<engine::SceneObject> anchor, float seconds) const {
    const auto flash = flashes.TakeAt(start);
    if (!flash) return;
    if (aim) flash->Object().SetForward(*aim);
    flash->Setup(anchor, seconds, engine::ZERO);
}

}  // namespace Zorvan3D::inline Entity
