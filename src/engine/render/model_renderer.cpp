/*
 * Shows a posed model and measures where rays meet it. OnBuild lists this object and then makes
 * one below it for each further bone, in the skeleton's order. CurrentPose turns that list into
 * matrices, which Raycast uses, as does Draw when there is more than one bone. SharedMesh prefers
 * a mesh set on the base class to the model's.
 */
#include "engine/render/model_renderer.h"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// How far limbs may reach out of the bounds at rest, as a share of their size.
constexpr float POSE_MARGIN = 0.5f;

// Where a ray of unit direction meets a triangle, of either face, in front of its origin.
std::optional<float> MeetTriangle(const Vector3& origin, const Vector3& direction,
                                  const std::array<Vector3, 3>& corner) {
    // Solves origin + distance * direction = corner 0 + u * side1 + v * side2. For corners (0, 0,
    // 0), (1, 0, 0), (0, 1, 0) and a ray from (0.25, 0.25, -2) along +z, the determinant is -1, u
    // and v are 0.25 and the distance is 2. Dividing by the signed determinant lets both faces
    // count.
    constexpr float PARALLEL = 1e-8f;
    const Vector3 side1 = corner[1] - corner[0];
    const Vector3 side2 = corner[2] - corner[0];
    const Vector3 across = Cross(direction, side2);
    const float determinant = Dot(side1, across);
    if (std::abs(determinant) < PARALLEL) return std::nullopt;
    const Vector3 fromCorner = origin - corner[0];
    const float u = Dot(fromCorner, across) / determinant;
    if (u < 0.f || u > 1.f) return std::nullopt;
    const Vector3 up = Cross(fromCorner, side1);
    const float v = Dot(direction, up) / determinant;
    if (v < 0.f || u + v > 1.f) return std::nullopt;
    const float distance = Dot(side2, up) / determinant;
    return distance > 0.f ? std::optional(distance) : std::nullopt;
}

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
    // The shadow follows the root bone sideways but stays at the object's height when that bone
    // rises. A `shadow` of 0 turns off the model's own.
    if (const float radius = shadow.value_or(model->ShadowRadius()); radius > 0.f) {
        list.AddShadow(WithY(middle, Object().Position().y), radius * std::abs(Object().WorldScale().x));
    }
    if (mBones.size() == 1) return MeshRenderer::Draw(list);

    DrawCastShadow(list);
    // Half the diagonal would just hold the mesh at rest. With the margin the radius is the whole
    // diagonal, since bones can carry vertices out of those bounds.
    if (!list.CurrentView().Sees(middle, Length(WorldBounds().Size()) * (0.5f + POSE_MARGIN))) return;
    DrawPosed(list, CurrentPose());
}

std::vector<Matrix> ModelRenderer::CurrentPose() const {
    // A bone whose object is gone keeps the zero matrix, which draws its vertices together into
    // one point.
    std::vector<Matrix> pose(mBones.size(), Matrix(0.f));
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // Vertices are stored in model space, so the bone's rest position comes off first: a
        // vertex at y = 1.5 on a bone at y = 1 lies 0.5 above the bone's object.
        if (mBones[i]) pose[i] = glm::translate(mBones[i]->WorldMatrix(), -model->Rig().Bones()[i].at);
    }
    return pose;
}

std::optional<float> ModelRenderer::Raycast(const Ray& ray, float length) const {
    return Raycast(std::span(&ray, 1), std::span(&length, 1)).front();
}

std::vector<std::optional<float>> ModelRenderer::Raycast(std::span<const Ray> rays,
                                                         std::span<const float> lengths) const {
    std::vector<std::optional<float>> nearest(rays.size());
    const std::shared_ptr<Mesh> mesh = SharedMesh();
    const std::vector<Matrix> pose = mesh ? CurrentPose() : std::vector<Matrix>();
    if (pose.empty()) return nearest;
    std::vector<Vector3> placed;
    placed.reserve(mesh->Vertices().size());
    for (const MeshVertex& vertex : mesh->Vertices()) {
        const std::size_t bone = std::min<std::size_t>(vertex.bone, pose.size() - 1);
        placed.emplace_back(pose[bone] * Vector4(vertex.position, 1.f));
    }
    const Mesh::Indices triangles = mesh->AllTriangles();
    for (std::size_t r = 0; r < rays.size(); ++r) {
        // A zero direction has no unit vector and meets nothing. Unit length makes the distances
        // world units, comparable with `lengths`, which needs an entry for each ray.
        if (Dot(rays[r].direction, rays[r].direction) == 0.f) continue;
        const Vector3 direction = Normalized(rays[r].direction);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const std::array corners{placed[triangles[i]], placed[triangles[i + 1]], placed[triangles[i + 2]]};
            const std::optional<float> met = MeetTriangle(rays[r].origin, direction, corners);
            if (met && *met <= lengths[r] && (!nearest[r] || *met < *nearest[r])) nearest[r] = met;
        }
    }
    return nearest;
}

std::shared_ptr<Mesh> ModelRenderer::SharedMesh() const {
    if (std::shared_ptr<Mesh> replacement = MeshRenderer::SharedMesh()) return replacement;
    return model ? model->SharedMesh(palette) : nullptr;
}

void ModelRenderer::OnCopy(const Component& original, const CopyMap& copies) {
    MeshRenderer::OnCopy(original, copies);
    // The order must be kept, since CurrentPose pairs mBones with the skeleton by index.
    for (const Ref<SceneObject>& bone : static_cast<const ModelRenderer&>(original).mBones) {
        mBones.push_back(copies(bone));
    }
}

void ModelRenderer::OnBuild(ObjectBuilder&, const Node&) {
    mBones = {&Object()};
    if (!model) return;
    const std::vector<Bone>& bones = model->Rig().Bones();
    for (const Bone& bone : std::span(bones).subspan(1)) {
        // Reads the parent's entry, so the skeleton has to list parents before children. Rest
        // positions share one space: a child at y = 1.4 under a parent at y = 1 gets a local y of
        // 0.4.
        mBones.push_back(mBones[bone.parent]->AddChild(bone.name));
        mBones.back()->SetLocalPosition(bone.at - bones[bone.parent].at);
        mBones.back()->SetLayer(Object().GetLayer());
    }
}

}  // namespace engine
