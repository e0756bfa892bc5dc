/*
 * Moves a preview's stage out of the interface to a place of its own, and ties its activity and
 * its end to the preview's. OnCreate must have detached the stage before the other callbacks
 * matter, because from then on the stage no longer follows its former parents. Show puts copies of
 * models on the anchor within it.
 */
#include "engine/ui/model_preview.h"

#include "engine/scene/scene.h"

namespace engine {

ENGINE_REGISTER(ModelPreview);

namespace {
// It is not lowered when a preview goes, so no place is given out twice: the first stage stands at
// x = 4000, the second at 8000.
int gStagesPlaced = 0;  // each one takes the next place along x, far above every level
}

void ModelPreview::Check(const Report& report) const {
    report.Require(stage && stage.Get() != &Object() && stage->IsInside(Object()),
                   "a ModelPreview's 'stage' lies below it");
    report.Require(anchor && anchor->IsInside(*stage), "a ModelPreview's 'anchor' lies inside its stage");
}

void ModelPreview::OnCreate() {
    if (!stage) return;
    ++gStagesPlaced;
    stage->SetParent(nullptr);
    stage->SetPosition({SPACING * static_cast<float>(gStagesPlaced), SPACING, 0.f});
    stage->SetRotation({});
    // The scale is reset after detaching, so that the stage does not keep one taken on in the
    // interface.
    stage->SetLocalScale(Vector3(1.f));
    stage->SetLayerOnActiveDescendants(layer);
}

void ModelPreview::OnEnable() {
    if (stage) stage->SetActive(true);
}

void ModelPreview::OnDisable() {
    if (stage) stage->SetActive(false);
}

void ModelPreview::OnDestroy() {
    if (stage) stage->Destroy();
}

Ref<SceneObject> ModelPreview::Show(Ref<SceneObject> original) const {
    if (!original || !anchor) return nullptr;
    const Ref<SceneObject> model = Instantiate(original, {.parent = anchor});
    model->SetLocalPosition(Vector3(0.f));
    // OnCreate set the layer for what the stage held at that time, so a model added later needs it
    // set again.
    model->SetLayerOnActiveDescendants(layer);
    return model;
}

}  // namespace engine
