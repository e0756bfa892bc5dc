/*
 * Turns a mesh, its materials and the object's matrix into entries of a DrawList. Draw hands over
 * the painted shadow first, even when the mesh is out of view, then the mesh through DrawPosed,
 * with a pose of one matrix. The painted shadow is made at the first draw that needs it and kept
 * until SetSharedMesh drops it.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, materials, tint, flash, castShadow);
}

void MeshRenderer::Draw(DrawList& list) const {
    DrawCastShadow(list);
    if (list.CurrentView().Sees(WorldBounds())) DrawPosed(list, {&Object().WorldMatrix(), 1});
}

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mMesh = std::move(mesh);
    mShadow.reset();
}

Bounds MeshRenderer::WorldBounds() const {
    const std::shared_ptr<Mesh> mesh = SharedMesh();
    return mesh ? mesh->LocalBounds().Transformed(Object().WorldMatrix()) : Bounds{};
}

void MeshRenderer::SetSharedMaterial(Ref<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = material;
}

const std::vector<Ref<Material>>& MeshRenderer::OwnMaterials() {
    // Copies that no slot refers to any more go first. The slots are then taken one by one, so two
    // that share a material end up with a copy each.
    std::erase_if(mOwnMaterials, [&](const auto& own) { return std::ranges::count(materials, Ref(own.get())) == 0; });
    for (Ref<Material>& material : materials) {
        const auto isThis = [&](const auto& own) { return own.get() == material.Get(); };
        if (!material || std::ranges::any_of(mOwnMaterials, isThis)) continue;
        material = mOwnMaterials.emplace_back(material->Copy()).get();
    }
    return materials;
}

void MeshRenderer::OnCopy(const Component& original, const CopyMap&) {
    const auto& source = static_cast<const MeshRenderer&>(original);
    mMesh = source.mMesh;
    if (!source.mOwnMaterials.empty()) OwnMaterials();  // the original's die with it
}

void MeshRenderer::DrawPosed(DrawList& list, std::span<const Matrix> pose) const {
    const Mesh* mesh = SharedMesh().get();
    for (int slot = 0; slot < std::ssize(materials); ++slot) {
        if (!materials[slot]) continue;
        Look look = materials[slot]->CurrentLook();
        if (look.shading != Shading::OutlineFill) look.color = look.color * tint;
        if (flash.a > 0.f) look.flash = flash;
        // Judged after the tint: an opaque material under a tint of alpha 0.5 has to blend as
        // well.
        if (look.blend == Blend::Opaque && look.color.a < 1.f) look.blend = Blend::Alpha;
        // With two sub-meshes and three materials, the slots draw sub-meshes 0, 1 and 1.
        list.AddMesh({mesh, std::min(slot, mesh->SubMeshCount() - 1), look}, pose);
    }
}

void MeshRenderer::DrawCastShadow(DrawList& list) const {
    if (!castShadow || !SharedMesh()) return;
    if (!mShadow) mShadow.emplace(*SharedMesh(), Object().WorldMatrix());
    mShadow->Draw(list);
}

}  // namespace engine
