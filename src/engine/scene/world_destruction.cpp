#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

void World::Doom(SceneObject& object) {
    mDoomedObjects.emplace_back(&object);
}

void World::Doom(Component& component) {
    mDoomedComponents.emplace_back(&component);
}

void World::DoomAfter(SceneObject& object, float seconds) {
    mTimedDooms.push_back({&object, mClock.Now() + static_cast<double>(seconds)});
}

void World::DoomThoseDue() {
    for (const auto& [object, time] : mTimedDooms) {
        if (object && time <= mClock.Now()) object->Destroy();
    }
    std::erase_if(mTimedDooms, [](const TimedDoom& doom) { return !doom.object || doom.object->IsDoomed(); });
}

// Nothing is drawn or touched before it has had its first frame, or after it was doomed.
void World::Settle() {
    do {
        DestroyDoomed();
        mFrameCallbacks.RunFirstFrames();
    } while (!mDoomedObjects.empty() || !mDoomedComponents.empty());
}

void World::DestroyDoomed() {
    // The callbacks may doom more, which joins this batch. Nothing is freed until the last has run.
    for (;;) {
        std::vector<Component*> components;
        for (const Ref<Component>& component : mDoomedComponents) components.push_back(&*component);
        for (const Ref<SceneObject>& object : mDoomedObjects) object->CollectComponents(components);
        std::erase_if(components, [](const Component* component) { return component->mIsFinished; });
        if (components.empty()) break;
        // The reverse of creation: the game's components go while the engine's still work.
        std::ranges::stable_sort(components, std::greater(), &Component::Priority);
        for (Component* component : components) component->Stop();
        for (Component* component : components) component->Finish();
    }
    for (const Ref<Component>& component : std::exchange(mDoomedComponents, {})) {
        std::erase_if(component->mObject->mComponents,
                      [doomed = component.Get()](const auto& own) { return own.get() == doomed; });
    }
    for (const Ref<SceneObject>& object : std::exchange(mDoomedObjects, {})) {
        if (object) object->Detach();
    }
}

// The stages themselves are doomed too, so that whatever the dying objects still make is never created. Stages emptied
// together go in one batch, so that a kept object's last callbacks still find the scene's managers, and theirs its.
void World::Empty(std::initializer_list<SceneObject*> stages) {
    for (SceneObject* stage : stages) {
        stage->mIsDoomed = true;
        stage->RefreshDoom();
    }
    const auto isEmpty = [](const SceneObject* stage) {
        return stage->ChildCount() == 0 && stage->mComponents.empty();
    };
    while (!std::ranges::all_of(stages, isEmpty)) {
        for (SceneObject* stage : stages) {
            for (const Ref<SceneObject>& root : stage->Children()) root->Destroy();
            for (const auto& component : stage->mComponents) component->DestroyComponent();
        }
        DestroyDoomed();
    }
}

}  // namespace engine
