#pragma once

#include <vector>

#include "match/projectiles/arc.h"
#include "match/projectiles/base_bullet.h"

namespace engine {
class TrailRenderer;
}

namespace Zorvan3D::inline Entity {

// A projectile that is lobbed at a point. It has no lifetime: it lands, once a throw, and its kind does the rest.
class ThrownBullet : public Zorvan3D_BaseBullet {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vector3 TargetPosition() const { return mArc.Target(); }

protected:
    void Throw(const Zorvan3D_DamageInfo& damageInfo, const Arc& arc, float landingDistance);
    void Move() override;
    virtual engine::Routine Land() = 0;

private:
    void SetSolid(bool isSolid) const;

    std::vector<engine::Ref<engine::TrailRenderer>> _listChildTrailRenderers;

    Arc mArc;
    float mLandingDistance = 0.f;
    bool mIsResetup = false;  // from the throw until the landing
};

}  // namespace Zorvan3D::inline Entity
