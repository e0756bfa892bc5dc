/*
 * Gives the weapon its look in play and answers for the visibility and position of its model. On
 * the first frame the materials under the body are replaced by plain ones that take over the main
 * texture. The weapon owns these copies in mMaterials and the renderers refer to them, so they
 * have to live as long as the model is drawn.
 */
#include "match/weapons/base_weapon.h"

#include "engine/render/mesh_renderer.h"

namespace Zorvan3D::inline Entity {

void Zorvan3D_BaseWeapon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmThisWeaponBody, _shootAudioClip, _reloadCompletedAudioClip, _changeAudioClip);
    fields.Need(_tfmThisWeaponBody);
}

void Zorvan3D_BaseWeapon::OnFirstFrame() {
    if (_tfmThisWeaponBody) UsePlainMaterials();
}

// Whatever finish a model has in the shop's window, in play it is lit like everything round it.
void Zorvan3D_BaseWeapon::UsePlainMaterials() {
    for (const auto& renderer : _tfmThisWeaponBody->GetComponentsInChildren<engine::MeshRenderer>()) {
        // This is a local list, so the swapped entries reach the renderer through
        // SetSharedMaterials below. An empty slot stays empty and keeps its place.
        std::vector<engine::Ref<engine::Material>> materials = renderer->SharedMaterials();
        for (engine::Ref<engine::Material>& material : materials) {
            if (!material) continue;
            // Growing the vector moves the owning pointers and not the materials, so references
            // given out earlier stay good.
            const auto& plain = mMaterials.emplace_back(engine::Material::Plain()->Copy());
            plain->SetMainTexture(material->MainTexture());
            material = plain.get();
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

engine::Ref<engine::ClipOverrides> Zorvan3D_BaseWeapon::GetAnimatorControllerForThisWeapon() const {
    return mWeaponInfo.WeaponConfiguration()->AnimatorOverrideControler();
}

const WeaponSetupForEachAnimationType* Zorvan3D_BaseWeapon::GetWeaponSetupForCurrentAnimation(HeroState state) const {
    return mWeaponInfo.WeaponConfiguration()->GetWeaponSetup(state);
}

void Zorvan3D_BaseWeapon::ControlShowForThisWeapon(bool isShow) {
    _tfmThisWeaponBody->SetActive(isShow);
}

bool Zorvan3D_BaseWeapon::HasShowingThisGun() const {
    return _tfmThisWeaponBody && _tfmThisWeaponBody->IsActive();
}

engine::Vector3 Zorvan3D_BaseWeapon::PositionOf(engine::Ref<engine::SceneObject> point) const {
    return point ? point->Position() : Object().Position();
}

}  // namespace Zorvan3D::inline Entity
