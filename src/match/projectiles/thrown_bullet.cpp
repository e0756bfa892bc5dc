#include "match/projectiles/thrown_bullet.h"

#include "core/utils/distances.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/scene/time.h"

namespace Zorvan3D::inline Entity {

void ThrownBullet::Describe(engine::Fields& fields) {
    Zorvan3D_BaseBullet::Describe(fields);
    ENGINE_FIELDS(fields, _listChildTrailRenderers);
    fields.Need(_listChildTrailRenderers);
}

void ThrownBullet::Throw(const Zorvan3D_DamageInfo& damageInfo, const Arc& arc, float landingDistance) {
    BeginFlight(damageInfo);
    mArc = arc;
    mLandingDistance = landingDistance;
    mIsResetup = true;
    SetSolid(true);
    for (const auto& trail : _listChildTrailRenderers) trail->Clear();
}

void ThrownBullet::Move() {
    const engine::Vector3 position = Object().Position();
    if (mIsResetup && Zorvan3D_GameUtils::IsLessThan_CompareDistance_3D(position, mArc.Target(), mLandingDistance)) {
        mIsResetup = false;
        SetSolid(false);
        StartRoutine(Land());
    }
    const engine::Vector3 next = mArc.Advance(engine::Time::Delta());
    // The heading is the real step, also for a kind that does not turn to face it, so that the hit test sweeps the
    // path that was flown and not the line of an earlier throw. Once down it keeps the heading of its fall.
    if (mIsResetup) Head(next - position);
    Object().SetPosition(next);
}

void ThrownBullet::SetSolid(bool isSolid) const {
    if (const auto collider = GetComponent<engine::Collider>()) collider->SetEnabled(isSolid);
}

}  // namespace Zorvan3D::inline Entity
