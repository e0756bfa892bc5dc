#include "enemies/props/random_material.h"

#include "engine/base/random.h"
#include "engine/render/mesh_renderer.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_RandomMaterial);

void Zorvan3D_RandomMaterial::OnCreate() {
    // Only seen, so it stays out of the stream that decides fights.
    static engine::RandomStream looks;

    const auto renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer || _listMaterials.empty()) return;
    if (const auto& material = looks.Pick(_listMaterials)) renderer->SetSharedMaterial(material);
}

}  // namespace Zorvan3D::inline Entity
