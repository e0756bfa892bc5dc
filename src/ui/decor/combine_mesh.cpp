/*
 * Carries each part's mesh through world space into this object's space: with the object at x 10
 * and a part at x 12, unturned and unscaled, the part lands at 2.
 */
#include "ui/decor/combine_mesh.h"

#include "engine/render/mesh_renderer.h"

namespace Zorvan3D::inline Utils {

ENGINE_REGISTER(Zorvan3D_CombineMesh);

void Zorvan3D_CombineMesh::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _sharedMaterial);
}

void Zorvan3D_CombineMesh::OnFirstFrame() {
    engine::MeshRenderer& whole = *GetComponent<engine::MeshRenderer>();

    // Built apart, since the renderer's present mesh may be one of the parts being read.
    auto merged = std::make_shared<engine::Mesh>();
    const engine::Matrix toLocal = glm::inverse(Object().WorldMatrix());
    for (const auto& part : Object().GetComponentsInChildren<engine::MeshRenderer>()) {
        if (const auto mesh = part->SharedMesh())
            merged->Append(*mesh, toLocal * part->Object().WorldMatrix(), part->Tint(), 0);
        // This object must stay active to draw the result.
        if (&part->Object() != &Object()) part->Object().SetActive(false);
    }
    whole.SetSharedMesh(std::move(merged));
    if (_sharedMaterial) whole.SetSharedMaterial(_sharedMaterial);
}

}  // namespace Zorvan3D::inline Utils
