#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
}  // namespace engine

namespace Zorvan3D::inline Utils {

// Merges the meshes at and below its object into that object's own renderer, and hides the parts. One draw is left.
// The merged mesh is in the object's own space, so the object may stand anywhere, turned and scaled; without a shared
// material the renderer keeps the one it has.
class Zorvan3D_CombineMesh : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;

    engine::Ref<engine::Material> _sharedMaterial;
};

}  // namespace Zorvan3D::inline Utils
