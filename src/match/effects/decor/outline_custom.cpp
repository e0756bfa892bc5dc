#include "match/effects/decor/outline_custom.h"

#include <map>
#include <tuple>

namespace Zorvan3D::inline Utils {

namespace {

using engine::DepthTest;

DepthTest MaskTestOf(OutlineStyle style) {
    const bool hasSilhouette = style == OutlineStyle::OutlineAndSilhouette || style == OutlineStyle::SilhouetteOnly;
    return hasSilhouette ? DepthTest::LessEqual : DepthTest::Always;
}

DepthTest FillTestOf(OutlineStyle style) {
    switch (style) {
        case OutlineStyle::OutlineVisible:
            return DepthTest::LessEqual;
        case OutlineStyle::OutlineHidden:
        case OutlineStyle::SilhouetteOnly:
            return DepthTest::Greater;
        default:
            return DepthTest::Always;
    }
}

auto PlaceOf(const engine::MeshVertex& vertex) {
    return std::tuple(vertex.position.x, vertex.position.y, vertex.position.z);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_OutlineCustom);

void Zorvan3D_OutlineCustom::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _outlineMode, _outlineColor, _outlineWidth, _outlineMaskMaterial, _outlineFillMaterial);
    fields.Need(_outlineMaskMaterial, _outlineFillMaterial);
}

// A vertex alone at its place has its own normal, which is of unit length already, so it is normalised with the rest.
std::vector<engine::Vector3> Zorvan3D_OutlineCustom::SmoothNormals(const engine::Mesh& mesh) {
    std::map<std::tuple<float, float, float>, engine::Vector3> sums;
    for (const engine::MeshVertex& vertex : mesh.Vertices()) sums[PlaceOf(vertex)] += vertex.normal;

    std::vector<engine::Vector3> normals;
    for (const engine::MeshVertex& vertex : mesh.Vertices())
        normals.push_back(engine::Normalized(sums[PlaceOf(vertex)]));
    return normals;
}

void Zorvan3D_OutlineCustom::CombineSubmeshes(engine::Mesh& mesh,
                                              const std::vector<engine::Ref<engine::Material>>& materials) {
    if (mesh.SubMeshCount() > 1 && std::ssize(materials) >= mesh.SubMeshCount()) mesh.AddSubMesh(mesh.AllTriangles());
}

void Zorvan3D_OutlineCustom::OnCreate() {
    mListRenderers = Object().GetComponentsInChildren<engine::MeshRenderer>();
    mOutlineMaskMaterial = _outlineMaskMaterial->Copy();
    mOutlineFillMaterial = _outlineFillMaterial->Copy();
    LoadSmoothNormals();
    // At once rather than on the next frame, so that the first frame drawn already has the settings.
    UpdateMaterialProperties();
}

// A renderer of the model may have gone since, with the part of the model that held it.
void Zorvan3D_OutlineCustom::OnEnable() {
    for (const auto& renderer : mListRenderers) {
        if (!renderer) continue;
        auto materials = renderer->SharedMaterials();
        materials.insert(materials.end(), {mOutlineMaskMaterial.get(), mOutlineFillMaterial.get()});
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void Zorvan3D_OutlineCustom::OnFrame() {
    if (std::exchange(mIsNeedsToUpdate, false)) UpdateMaterialProperties();
}

// Each copy is this outline's own and is added once, so taking away all of it takes away the one.
void Zorvan3D_OutlineCustom::OnDisable() {
    for (const auto& renderer : mListRenderers) {
        if (!renderer) continue;
        auto materials = renderer->SharedMaterials();
        std::erase(materials, engine::Ref(mOutlineMaskMaterial.get()));
        std::erase(materials, engine::Ref(mOutlineFillMaterial.get()));
        renderer->SetSharedMaterials(std::move(materials));
    }
}

// Models share their meshes, and one that has its outline normals was prepared by another outline.
void Zorvan3D_OutlineCustom::LoadSmoothNormals() {
    for (const auto& renderer : mListRenderers) {
        const auto mesh = renderer->SharedMesh();
        if (!mesh || !mesh->OutlineNormals().empty()) continue;
        mesh->SetOutlineNormals(SmoothNormals(*mesh));
        CombineSubmeshes(*mesh, renderer->SharedMaterials());
    }
}

void Zorvan3D_OutlineCustom::UpdateMaterialProperties() {
    mOutlineMaskMaterial->SetFloat("_ZTest", static_cast<float>(MaskTestOf(_outlineMode)));
    mOutlineFillMaterial->SetFloat("_ZTest", static_cast<float>(FillTestOf(_outlineMode)));
    mOutlineFillMaterial->SetFloat("_OutlineWidth", _outlineMode == Mode::SilhouetteOnly ? 0.f : _outlineWidth);
    mOutlineFillMaterial->SetColor("_OutlineColor", _outlineColor);
}

}  // namespace Zorvan3D::inline Utils
