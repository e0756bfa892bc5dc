#include "engine/render/model_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// How far limbs may reach out of the bounds at rest, as a share of their size.
constexpr float POSE_MARGIN = 0.5f;

}  // namespace

ENGINE_REGISTER(ModelRenderer);

void ModelRenderer::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, model);
    ENGINE_OPTIONAL_FIELDS(fields, palette, shadow);
    MeshRenderer::Describe(fields);
}

void ModelRenderer::Check(const Report& report) const {
    for (const auto& [name, color] : palette) {
        report.Require(model && model->Colors().contains(name), "the model has no colour '" + name + "'");
    }
}

void ModelRenderer::Draw(DrawList& list) const {
    if (!model) return;
    const Vector3 middle = RootBone() ? RootBone()->Position() : Object().Position();
    if (const float radius = shadow.value_or(model->ShadowRadius()); radius > 0.f) {
        list.AddShadow(WithY(middle, Object().Position().y), radius * std::abs(Object().WorldScale().x));
    }
    if (mBones.size() == 1) return MeshRenderer::Draw(list);

    DrawCastShadow(list);
    if (!list.CurrentView().Sees(middle, Length(WorldBounds().Size()) * (0.5f + POSE_MARGIN))) return;
    DrawPosed(list, CurrentPose());
}

std::vector<Matrix> ModelRenderer::CurrentPose() const {
    std::vector<Matrix> pose(mBones.size(), Matrix(0.f));
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (mBones[i]) pose[i] = glm::translate(mBones[i]->WorldMatrix(), -model->Rig().Bones()[i].at);
    }
    return pose;
}

std::shared_ptr<Mesh> ModelRenderer::SharedMesh() const {
    if (std::shared_ptr<Mesh> replacement = MeshRenderer::SharedMesh()) return replacement;
    return model ? model->SharedMesh(palette) : nullptr;
}

void ModelRenderer::OnCopy(const Component& original, const CopyMap& copies) {
    MeshRenderer::OnCopy(original, copies);
    for (const Ref<SceneObject>& bone : static_cast<const ModelRenderer&>(original).mBones) {
        mBones.push_back(copies(bone));
    }
}

void ModelRenderer::OnBuild(ObjectBuilder&, const Node&) {
    mBones = {&Object()};
    if (!model) return;
    const std::vector<Bone>& bones = model->Rig().Bones();
    for (const Bone& bone : std::span(bones).subspan(1)) {
        mBones.push_back(mBones[bone.parent]->AddChild(bone.name));
        mBones.back()->SetLocalPosition(bone.at - bones[bone.parent].at);
        mBones.back()->SetLayer(Object().GetLayer());
    }
}

}  // namespace engine
