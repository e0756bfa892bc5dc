#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/ground_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Shows a mesh at its object. Each material paints the sub-mesh of its own index, and any further ones paint the last
// sub-mesh again; an empty slot paints nothing.
class MeshRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    // Null when there is none.
    virtual std::shared_ptr<Mesh> SharedMesh() const { return mMesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    // Of the mesh at rest.
    Bounds WorldBounds() const;

    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> list) { materials = std::move(list); }
    // Replaces the first one.
    void SetSharedMaterial(Ref<Material> material);
    // Swaps each shared material for a copy that only this renderer uses, unless it is one already.
    const std::vector<Ref<Material>>& OwnMaterials();

    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color; }
    // Laid over the lit mesh by its alpha.
    Color Flash() const { return flash; }
    void SetFlash(Color color) { flash = color; }
    // For what never moves: its true shadow is painted on the floor once, where it stands when first drawn.
    bool CastsShadow() const { return castShadow; }
    void SetCastsShadow(bool casts) { castShadow = casts; }

protected:
    void OnCopy(const Component& original, const CopyMap& copies) override;
    void DrawPosed(DrawList& list, std::span<const Matrix> pose) const;
    void DrawCastShadow(DrawList& list) const;

private:
    std::vector<Ref<Material>> materials{Material::Plain()};
    Color tint;
    Color flash = Color::CLEAR;
    bool castShadow = false;

    std::shared_ptr<Mesh> mMesh;
    std::vector<std::unique_ptr<Material>> mOwnMaterials;
    mutable std::optional<GroundShadow> mShadow;
};

}  // namespace engine
