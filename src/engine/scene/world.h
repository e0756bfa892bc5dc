#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/frame_callbacks.h"
#include "engine/scene/system.h"

namespace engine {

class Content;
class Device;
class PreferenceStore;
class SceneObject;
class Settings;

// What a run takes from outside. All of it outlives the world.
struct Surroundings {
    Content& content;
    Device& device;
    PreferenceStore& store;
    const Settings& settings;
};

// One run of the game: its objects, its clock and its systems, advanced a frame at a time. There is one at a time,
// and it begins with an empty scene.
class World {
public:
    explicit World(const Surroundings& surroundings);
    // Destroys what is left, but commits nothing: after a failure, the save stays as the last whole frame left it.
    ~World();

    static World& Current() { return *sCurrent; }

    template <std::derived_from<System> T>
    static T& Get() {
        static const std::size_t number = sSystemKinds++;
        World& world = Current();
        if (number < world.mSystemsByKind.size() && world.mSystemsByKind[number]) [[likely]]
            return static_cast<T&>(*world.mSystemsByKind[number]);
        return static_cast<T&>(world.AddSystem(number, std::make_unique<T>()));
    }

    void RunFrame(float realSeconds);
    void SetFocus(bool hasFocus);
    // The clean end of a run: destroys every object, kept or not, in one batch, and commits what they store meanwhile.
    void Shutdown();

    const Surroundings& Outside() const { return mSurroundings; }
    Clock& GetClock() { return mClock; }
    SceneObject& SceneStage() { return *mSceneStage; }
    SceneObject& KeptStage() { return *mKeptStage; }

    void RequestScene(const std::string& name);
    bool IsNextSceneBuilt() const { return mNextScene && mNextScene->stage; }
    void AllowNextScene();

private:
    friend class Component;
    friend class SceneObject;

    struct NextScene {
        std::string name;
        std::unique_ptr<SceneObject> stage;
        bool isAllowed = false;
    };

    struct TimedDoom {
        Ref<SceneObject> object;
        double time;
    };

    System& AddSystem(std::size_t kind, std::unique_ptr<System> system);
    void Update(Phase phase);

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomAfter(SceneObject& object, float seconds);
    void DoomThoseDue();
    void DestroyDoomed();
    void Settle();
    void Empty(std::initializer_list<SceneObject*> stages);
    void AdvanceSceneLoad();

    static constinit inline World* sCurrent = nullptr;
    static constinit inline std::size_t sSystemKinds = 0;

    Surroundings mSurroundings;
    Clock mClock;
    FrameCallbacks mFrameCallbacks;
    std::vector<std::unique_ptr<System>> mSystems;  // in the order in which they were made
    std::vector<System*> mSystemsByKind;

    std::unique_ptr<SceneObject> mSceneStage;
    std::unique_ptr<SceneObject> mKeptStage;
    std::optional<NextScene> mNextScene;
    std::vector<Ref<SceneObject>> mDoomedObjects;
    std::vector<Ref<Component>> mDoomedComponents;
    std::vector<TimedDoom> mTimedDooms;
};

inline Content& CurrentContent() {
    return World::Current().Outside().content;
}

inline Device& CurrentDevice() {
    return World::Current().Outside().device;
}

inline PreferenceStore& CurrentStore() {
    return World::Current().Outside().store;
}

}  // namespace engine
