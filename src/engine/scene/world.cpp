/*
 * Runs a world from its first frame to its teardown. A frame advances the clock, updates the
 * systems phase by phase with the components' callbacks in between, destroys what was doomed and
 * moves a pending scene load on. Objects live under two stages, one replaced with each scene and
 * one kept. Systems are listed twice: in order of creation, which owns and updates them, and by
 * kind, for lookup.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/interruption.h"
#include "engine/scene/scene.h"

namespace engine {

World::World(const Surroundings& surroundings)
    : mSurroundings(surroundings), mSceneStage(SceneObject::NewStage("")), mKeptStage(SceneObject::NewStage("kept")) {
    if (sCurrent) Fail("there can be only one world at a time");
    sCurrent = this;
    mSceneStage->RefreshActivity();
    mKeptStage->RefreshActivity();
}

World::~World() {
    // Components take themselves out of their systems in OnDisable, so even a failed run has to call it. No callback
    // is tried twice, so this comes to an end however many of them fail.
    for (bool isEmpty = false; !isEmpty;) {
        try {
            Empty({mSceneStage.get(), mKeptStage.get()});
            isEmpty = true;
        } catch (const std::exception& error) {
            LogWarning("while closing: {}", error.what());
        }
    }
    // A scene still waiting goes before the systems, and those go newest first, so that each can
    // still reach the ones made before it. sCurrent stays set until the last is gone.
    mNextScene.reset();
    while (!mSystems.empty()) mSystems.pop_back();
    sCurrent = nullptr;
}

void World::RunFrame(float realSeconds) {
    mClock.BeginFrame(Get<Interruption>().ShareFrame(realSeconds));
    for (const Phase phase : {Phase::Input, Phase::Pointer, Phase::Services}) Update(phase);
    mFrameCallbacks.RunFirstFrames();
    Update(Phase::BeforeSteps);
    // A frame may hold no step or several, depending on the clock.
    while (mClock.NextStep()) {
        mFrameCallbacks.RunPhysicsSteps();
        Update(Phase::PhysicsStep);
    }
    Update(Phase::AfterSteps);
    mFrameCallbacks.RunFrames();
    for (const Phase phase : {Phase::Tweens, Phase::Routines, Phase::Navigation, Phase::Animation}) Update(phase);
    // Gives a first frame to what the callbacks and phases since the earlier call have created,
    // before the after-frame callbacks run.
    mFrameCallbacks.RunFirstFrames();
    mFrameCallbacks.RunAfterFrames();
    // Timed dooms become ordinary ones here, so that Settle destroys them within this frame.
    DoomThoseDue();
    Settle();
    AdvanceSceneLoad();
    for (const Phase phase : {Phase::Cameras, Phase::Particles, Phase::Layout, Phase::Sound}) Update(phase);
    // The last four phases may create or doom objects too. They are settled before the commit, so
    // what their last callbacks store is part of it.
    Settle();
    mSurroundings.store.Commit();
}

void World::SetFocus(bool hasFocus) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        // Asked just before each call, as an earlier handler may have stopped this component.
        if (component->IsRunning()) RunAs(*component, [&] { component->OnFocus(hasFocus); });
    }
}

void World::Shutdown() {
    Empty({mSceneStage.get(), mKeptStage.get()});
    mSurroundings.store.Commit();
    mSurroundings.store.Checkpoint();
}

System& World::AddSystem(std::size_t kind, std::unique_ptr<System> system) {
    // A kind keeps its number from one world to the next, so a new world may be asked for number 5
    // first. That makes six slots, and the unused ones stay null.
    mSystemsByKind.resize(std::max(mSystemsByKind.size(), kind + 1));
    return *(mSystemsByKind[kind] = mSystems.emplace_back(std::move(system)).get());
}

// By index, since an update may bring another system into being.
void World::Update(Phase phase) {
    for (std::size_t i = 0; i < mSystems.size(); ++i) {
        if (mSystems[i]->OwnPhase() == phase) mSystems[i]->Update();
    }
}

void World::RequestScene(const std::string& name) {
    if (!mSurroundings.content.HasScene(name)) return LogError("there is no scene named {}", name);
    // Replaces an earlier request, along with its built stage and its permission.
    mNextScene = NextScene{name};
}

void World::AllowNextScene() {
    if (mNextScene) mNextScene->isAllowed = true;
}

void World::AdvanceSceneLoad() {
    if (!mNextScene) return;
    if (!mNextScene->stage) {
        // Built without waiting for permission, so that IsNextSceneBuilt can turn true first. The
        // stage then waits here, inactive, until AllowNextScene.
        mNextScene->stage = mSurroundings.content.BuildScene(mNextScene->name);
        if (!mNextScene->stage) mSurroundings.content.Problems().FailIfAny();
    }
    if (!mNextScene->isAllowed) return;
    std::unique_ptr<SceneObject> stage = std::move(mNextScene->stage);
    // Cleared before the old scene is emptied, so that a scene requested by a dying object's
    // callback is not lost.
    mNextScene.reset();
    Empty({mSceneStage.get()});
    mSurroundings.store.Checkpoint();
    mSceneStage = std::move(stage);
    mSceneStage->RefreshActivity();
    Settle();
}

}  // namespace engine
