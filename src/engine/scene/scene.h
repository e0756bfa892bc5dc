#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

// The running scene, as game code sees it: finding, making and copying objects, and changing scenes.
namespace engine {

// The scene's stage, then that of the kept objects.
std::array<SceneObject*, 2> LiveStages();

// The first T in hierarchy order. Templates are never found.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip) {
    for (const SceneObject* stage : LiveStages()) {
        if (const Ref<T> found = stage->GetComponentInChildren<T>(inactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const SceneObject* stage : LiveStages()) {
        for (const Ref<T>& match : stage->GetComponentsInChildren<T>(inactive)) found.push_back(match);
    }
    return found;
}

// The first active object with the tag.
Ref<SceneObject> FindWithTag(std::string_view tag);

// An empty root of the scene.
Ref<SceneObject> NewObject(std::string name);

// Where a copy goes. What is not given stays as the original has it, relative to the parent.
struct Placement {
    Ref<SceneObject> parent;
    std::optional<Vector3> position;  // in the world
    std::optional<Quaternion> rotation;

    Ref<SceneObject> Copy(const SceneObject& original) const;
};

// Copies a template or a live object with everything below it. References inside the copy point into the copy, and if
// it is active, it is created inside this call, already in its place.
inline Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {}) {
    return placement.Copy(*original);
}

// Copies the component's whole object, and gives the copy's T.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return placement.Copy(original->Object())->template GetComponent<T>();
}

const std::string& ActiveSceneName();

// Replaces the scene at the end of the frame. A name that no scene has is logged as an error, and nothing happens.
void LoadScene(const std::string& name);

// Starts loading a scene, which then waits for AllowSceneActivation. A later load of either kind takes its place.
void LoadSceneInBackground(const std::string& name);
// 0.9 once the scene only waits to be activated.
float SceneLoadProgress();
void AllowSceneActivation();

// Ends the run cleanly after this frame.
void Quit();

}  // namespace engine
