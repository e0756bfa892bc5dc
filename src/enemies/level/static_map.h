#pragma once

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

// Says what a body of the level is made of, and so what flies off it when a bullet strikes.
class Zorvan3D_StaticMap : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _staticMapType); }

    Zorvan3D::StaticMapType StaticMapType() const { return _staticMapType; }

private:
    Zorvan3D::StaticMapType _staticMapType = StaticMapType::None;
};

}  // namespace Zorvan3D::inline Entity
