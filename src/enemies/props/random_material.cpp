/*
 * On creation, swaps its renderer's shared material for a randomly picked entry, and does nothing
 * without a renderer or with an empty list.
 */
#include "enemies/props/random_material.h"

#include "engine/render/mesh_renderer.h"
#include "match/effects/effect_random.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_RandomMaterial);

void Zorvan3D_RandomMaterial::OnCreate() {
    const auto renderer = Object().GetComponent<engine::MeshRenderer>();
    if (!renderer || _listMaterials.empty()) return;
    if (const auto& material = EffectRandom().Pick(_listMaterials)) renderer->SetSharedMaterial(material);
}

}  // namespace Zorvan3D::inline Entity
