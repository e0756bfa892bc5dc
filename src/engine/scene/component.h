#pragma once

#include "engine/base/event.h"
#include "engine/content/fields.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

class ObjectBuilder;

// Behaviour and data on a scene object. Its methods may be called before it was ever created, which happens only when
// its object first becomes active, so defaults belong in member initialisers.
class Component : public Tracked {
public:
    // The engine's own components are created before any of the game's.
    static constexpr int ENGINE_PRIORITY = -1000;

    SceneObject& Object() const { return *mObject; }
    const ClassInfo& Class() const { return *mClass; }
    std::string Whereabouts() const override;

    // Disabling stops the frame callbacks, but not the routines.
    bool IsEnabled() const { return mIsEnabled; }
    void SetEnabled(bool isEnabled);
    // Enabled, on an object that is active in the hierarchy: between OnEnable and OnDisable.
    bool IsRunning() const { return mIsRunning; }

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Runs the routine up to its first wait. On an inactive object it does nothing.
    RoutineHandle StartRoutine(Routine routine);
    // A call after `delay` seconds of game time; and one that then repeats. Both are routines of this component.
    RoutineHandle CallAfter(float delay, std::function<void()> call);
    RoutineHandle CallRepeatedly(float delay, float interval, std::function<void()> call);
    void StopAllRoutines() { ++mRoutineEpoch; }

    template <class T>
    Ref<T> GetComponent() const {
        return mObject->GetComponent<T>();
    }

    virtual void Describe(Fields&) {}
    // Authoring rules. Content calls it on what it has built, once every reference is filled; never on a copy.
    virtual void Check(const Report&) const {}
    // For a Check: refuses an object without a component of each of these classes beside this one. The error stands
    // where the object's template took the piece away, if one did.
    template <class Needed, class... More>
    void RequireBeside(const Report& report, std::string_view message) const {
        if (!GetComponent<Needed>()) return report.ForLackOf<Needed>().Error(message);
        if constexpr (sizeof...(More) > 0) RequireBeside<More...>(report, message);
    }
    // Callbacks that are due together run from the lowest priority up, and then in hierarchy order.
    virtual int Priority() const { return 0; }

protected:
    // Runs once, inside the call that first makes the object active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Runs once, after every OnCreate of the scene and before this component's other frame callbacks.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    // Only for a component that was created. Refs to everything destroyed with it still hold.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}

    // For the engine's own components. These run whether or not the component was created, in templates too.

    // Content has just read the fields from `node`. Assets are loaded; other objects are not bound yet.
    virtual void OnBuild(ObjectBuilder&, const Node& /*node*/) {}
    // Content has added all of the object's components, and none of its children yet.
    virtual void OnComponentsBuilt() {}
    // This is a new copy whose fields are set: take over whatever else of `original` a copy keeps.
    virtual void OnCopy(const Component& /*original*/, const CopyMap&) {}
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}
    // After WatchMoves: the object's world pose has changed. It comes again only once that pose has been read.
    virtual void OnMoved() {}
    void WatchMoves() { mObject->mIsWatched = true; }

private:
    friend class FrameCallbacks;
    friend class ObjectBuilder;
    friend class Routines;
    friend class SceneObject;
    friend class World;

    // Override these freely. They are private since the empty ones take their whole class out of that phase.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();

    bool IsDoomed() const { return mIsDoomed || mObject->IsDoomed(); }
    // Runs whichever of OnCreate, OnEnable and OnDisable the present flags call for.
    void Reconcile();
    void Stop();
    void Finish();

    SceneObject* mObject = nullptr;
    ClassInfo* mClass = nullptr;
    std::uint64_t mCreationNumber = 0;  // 0 until created
    std::uint32_t mRoutineEpoch = 0;    // routines started under an earlier one are over
    unsigned mListedCallbacks = 0;
    bool mIsEnabled = true;
    bool mIsRunning = false;
    bool mHadFirstFrame = false;
    bool mIsDoomed = false;
    bool mIsFinished = false;
};

// Look-ups try every component against a class, and nearly all fail; this remembers which classes do.
template <class T>
T* Cast(Component& component) {
    static constinit std::vector<char> isUnrelated;
    const std::size_t number = component.Class().number;
    if (number >= isUnrelated.size()) isUnrelated.resize(number + 1);
    if (isUnrelated[number]) return nullptr;
    T* const match = dynamic_cast<T*>(&component);
    isUnrelated[number] = !match;
    return match;
}

}  // namespace engine

#include "engine/scene/look_ups.h"
