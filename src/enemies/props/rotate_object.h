#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

// Keeps its object turning about its own axes.
class Zorvan3D_RotateObject : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _ratationSpeed); }

private:
    void OnFrame() override;

    engine::Vector3 _ratationSpeed;  // degrees in a sixtieth of a second
};

}  // namespace Zorvan3D::inline Entity
