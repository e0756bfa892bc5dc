#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Zorvan3D::inline Utils {

// Which of a model's rim is drawn, and whether the model shows as a flat shape where something hides it.
ENGINE_ENUM(OutlineStyle, OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly);

// Draws a coloured outline or silhouette round the model at and below its object, for as long as it is enabled. It adds
// a mask and a fill to the materials of the renderers that are there when it is created.
// Its normals are always computed when a mesh is first met, once a run: there is no editor to bake them beforehand, and
// they take a moment at loading. A bent model is still one mesh here, so it has smoothed normals like any other, where
// a separately skinned mesh would have had none. Its copies of the two materials go unnamed, since nothing looks a
// material up by name.
class Zorvan3D_OutlineCustom : public engine::Component {
public:
    using Mode = OutlineStyle;

    void Describe(engine::Fields& fields) override;

    // New settings show from the frame after `SetIsNeedsToUpdate(true)`.
    Mode OutlineMode() const { return _outlineMode; }
    void SetOutlineMode(Mode mode) { _outlineMode = mode; }
    engine::Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(engine::Color color) { _outlineColor = color; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }
    bool IsNeedsToUpdate() const { return mIsNeedsToUpdate; }
    void SetIsNeedsToUpdate(bool isNeeded) { mIsNeedsToUpdate = isNeeded; }

    // One normal for all the vertices at a position, so that the outline of a faceted mesh has no gaps.
    static std::vector<engine::Vector3> SmoothNormals(const engine::Mesh& mesh);
    // Further materials paint only the last sub-mesh, so a mesh of several gets one more that holds them all.
    static void CombineSubmeshes(engine::Mesh& mesh, const std::vector<engine::Ref<engine::Material>>& materials);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void LoadSmoothNormals();
    void UpdateMaterialProperties();

    Mode _outlineMode = Mode::OutlineAll;
    engine::Color _outlineColor{1.f, 0.43529412f, 0.f};
    float _outlineWidth = 2.f;  // thousandths of the view's height
    engine::Ref<engine::Material> _outlineMaskMaterial;
    engine::Ref<engine::Material> _outlineFillMaterial;

    std::vector<engine::Ref<engine::MeshRenderer>> mListRenderers;
    std::unique_ptr<engine::Material> mOutlineMaskMaterial;
    std::unique_ptr<engine::Material> mOutlineFillMaterial;
    bool mIsNeedsToUpdate = false;
};

}  // namespace Zorvan3D::inline Utils
