#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline Entity {

// Gives its object one of several looks, so that copies of a prop differ. An empty entry keeps the authored look.
class Zorvan3D_RandomMaterial : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _listMaterials);
        fields.Need(_listMaterials);
    }

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::Material>> _listMaterials;
};

}  // namespace Zorvan3D::inline Entity
