#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace engine {

// Shows a model in one draw, with its soft shadow. The model's bones are objects below this one, made while content
// is built, so that references can name them and clips can move them.
class ModelRenderer : public MeshRenderer {
public:
    void Describe(Fields& fields) override;
    void Check(const Report& report) const override;
    void Draw(DrawList& list) const override;
    std::shared_ptr<Mesh> SharedMesh() const override;

    // For each bone, the matrix that takes its vertices from the mesh at rest to where they are in the world.
    std::vector<Matrix> CurrentPose() const;
    // Empty for a model without bones.
    Ref<SceneObject> RootBone() const { return mBones.size() > 1 ? mBones[1] : nullptr; }
    // How far along the ray, in world units, it first meets a triangle of the model as posed now, either face; none
    // within `length`. What the drawing would show in front of a point, without a display.
    std::optional<float> Raycast(const Ray& ray, float length) const;
    // The same for several rays, each with its length, posing the model once for all of them.
    std::vector<std::optional<float>> Raycast(std::span<const Ray> rays, std::span<const float> lengths) const;

private:
    void OnBuild(ObjectBuilder& builder, const Node& node) override;
    void OnCopy(const Component& original, const CopyMap& copies) override;

    Ref<Model> model;
    Palette palette;
    std::optional<float> shadow;  // in place of the model's radius

    std::vector<Ref<SceneObject>> mBones;  // as the skeleton's, so the first is this object
};

}  // namespace engine
