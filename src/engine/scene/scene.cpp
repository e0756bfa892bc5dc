/*
 * Serves game code's scene-level calls on top of the current World, whose two stages hold the live
 * objects. Tag searches walk both stages, while new objects and copies without a parent go under
 * the scene's stage. Scene changes are only requests to the World, and an immediate load is a
 * background load plus leave to activate.
 */
#include "engine/scene/scene.h"

#include "engine/platform/device.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Ref<SceneObject> FirstWithTag(SceneObject& top, std::string_view tag) {
    // An inactive object hides everything below it, whatever the children's own flags say.
    if (!top.IsActive()) return nullptr;
    Ref<SceneObject> found = top.HasTag(tag) ? &top : nullptr;
    for (int i = 0; !found && i < top.ChildCount(); ++i) found = FirstWithTag(*top.Child(i), tag);
    return found;
}

}  // namespace

std::array<SceneObject*, 2> LiveStages() {
    return {&World::Current().SceneStage(), &World::Current().KeptStage()};
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    for (SceneObject* stage : LiveStages()) {
        if (const Ref<SceneObject> found = FirstWithTag(*stage, tag)) return found;
    }
    return nullptr;
}

Ref<SceneObject> NewObject(std::string name) {
    return World::Current().SceneStage().AddChild(std::move(name));
}

Ref<SceneObject> Placement::Copy(const SceneObject& original) const {
    SceneObject& copy = original.CopyUnder(parent ? *parent : World::Current().SceneStage());
    // The copy has the original's local pose, which would lose the effect of the original's
    // ancestors directly under the stage, so the world position and rotation are carried over.
    // Scale is not.
    if (!parent && original.Parent()) {
        copy.SetPosition(original.Position());
        copy.SetRotation(original.Rotation());
    }
    if (position) copy.SetPosition(*position);
    if (rotation) copy.SetRotation(*rotation);
    // Comes last because CopyUnder leaves the copy dormant: the callbacks that this sets off find
    // it already in place.
    copy.RefreshActivity();
    return &copy;
}

const std::string& ActiveSceneName() {
    return World::Current().SceneStage().Name();
}

void LoadScene(const std::string& name) {
    World::Current().RequestScene(name);
    AllowSceneActivation();
}

void LoadSceneInBackground(const std::string& name) {
    World::Current().RequestScene(name);
}

// Takes just two values, 0 and 0.9, so a loop that waits for 1 would never end.
float SceneLoadProgress() {
    constexpr float WAITING_FOR_ACTIVATION = 0.9f;
    return World::Current().IsNextSceneBuilt() ? WAITING_FOR_ACTIVATION : 0.f;
}

void AllowSceneActivation() {
    World::Current().AllowNextScene();
}

void Quit() {
    CurrentDevice().RequestQuit();
}

}  // namespace engine
