/*
 * Follows objects and components from creation to destruction, through scene loads, shutdown,
 * failures, events, copies and changes of parent. Each Probe notes what happens to it in a shared
 * journal as its object's name and the event, and a shared reaction can act on an entry as it is
 * noted. Tests usually set a reaction with When, drive the world with Enter, RunFrames or
 * Shutdown, and compare the journal. Destruction is deferred, so a destroyed object can still be
 * used until the frame's batch is done.
 */
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/scene/single_instance.h"
#include "probe.h"
#include "support/world_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

ENGINE_REGISTER(Probe);

namespace {

class RunLongManager : public SingleInstance<RunLongManager, Lifetime::Run> {};
ENGINE_REGISTER(RunLongManager);

class Lifetimes : public WorldTest {
protected:
    // The journal is static and would otherwise carry entries over from the test before.
    Lifetimes() { Probe::journal.clear(); }
    // Reactions often refer to a test's local variables, which are gone by now. This runs before
    // the base class is destroyed, so probes that go with the world can no longer call them.
    ~Lifetimes() override { Probe::react = nullptr; }

    static void When(const std::string& wanted, const std::function<void(Probe&)>& act) {
        // Copies the entry and the action, since the reaction outlives this call. There is one
        // reaction at a time, so a second When replaces the first.
        Probe::react = [=](Probe& probe, const std::string& entry) {
            if (entry == wanted) act(probe);
        };
    }
};

TEST_F(Lifetimes, ASceneLoadsByPriorityThenHierarchyAfterTheOldOneIsGone) {
    Author("scenes/Yard.yaml", R"(
children:
  A: {Probe: {other: C}, children: {B: {Probe: }}}
  C: {Probe: {priority: -1}}
  Asleep: {active: false, Probe: }
)");
    Add<Probe>("Old");
    RunFrames();
    // Drops what Old notes in its last frame, so that the journal begins with its removal.
    When("Old.after", [](Probe&) { Probe::journal.clear(); });
    Enter("Yard");
    // C stands after A in the text but has the lower priority and so comes first. Every component
    // is created and enabled before the first one gets its first frame.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Old.disable", "Old.destroy", "C.create", "C.enable", "A.create",
                                                  "A.enable", "B.create", "B.enable", "C.first", "A.first", "B.first"));
    RunFrames();
    // Each phase runs through all components before the next phase begins.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("C.step", "A.step", "B.step", "C.frame", "A.frame", "B.frame",
                                                  "C.after", "A.after", "B.after"));
    mWorld->Shutdown();
    // It was never created, so shutting down must not destroy it either.
    EXPECT_THAT(Probe::journal, Not(testing::Contains("Asleep.destroy")));
}

TEST_F(Lifetimes, TheFirstFrameWaitsForActivityAndIgnoresTheTimeScale) {
    Time::SetScale(0.f);
    const Ref<Probe> probe = Add<Probe>("A");
    probe->Object().SetActive(false);
    RunFrames();
    // Creation and enabling happen at once in Add; the first frame is still owed when the object
    // is switched off.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.create", "A.enable", "A.disable"));
    probe->Object().SetActive(true);
    RunFrames();
    // With the time scale at 0 no step is noted, while the first frame and those after it come
    // regardless.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.enable", "A.first", "A.frame", "A.after"));
    probe->SetEnabled(false);
    RunFrames();
    probe->SetEnabled(true);
    RunFrames();
    // Enabling again does not repeat the first frame.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.disable", "A.enable", "A.frame", "A.after"));
}

TEST_F(Lifetimes, AnObjectDoomedInItsCreationGetsNoFrameNorDoItsChildren) {
    When("Spawned.create", [](Probe& probe) { probe.Object().Destroy(); });
    const Ref<SceneObject> object = Spawn("{Probe: , children: {Child: {Probe: }}}");
    // The object is doomed but still there until the frame runs, so the reference holds.
    EXPECT_TRUE(object);
    RunFrames();
    EXPECT_FALSE(object);
    // It was never enabled, so it gets no disable, and the child was not even created.
    EXPECT_THAT(Probe::journal, ElementsAre("Spawned.create", "Spawned.destroy"));
}

TEST_F(Lifetimes, RefsHoldUntilTheLastDestructionOfTheBatch) {
    const Ref<Probe> a = Add<Probe>("A");
    const Ref<Probe> b = Add<Probe>("B");
    bool wasAAlive = false;
    Probe::react = [&](Probe&, const std::string& entry) {
        // A destruction asked for during the batch joins it, so B goes in the same frame, and A's
        // reference still has to hold while it does.
        if (entry == "A.destroy") b->Object().Destroy();
        if (entry == "B.destroy") wasAAlive = static_cast<bool>(a);
    };
    const Ref<SceneObject> holder = &a->Object();
    a->DestroyComponent();
    RunFrames();
    EXPECT_TRUE(wasAAlive);
    EXPECT_FALSE(a || b);
    // Only the component was destroyed; its object lives on.
    EXPECT_TRUE(holder);
    Add<Probe>();  // takes over a freed slot
    EXPECT_FALSE(a || b);
}

// A popup kept across scenes, over a scene whose manager it tells as it closes: at quit both go in one batch, so the
// manager is still there, and the game's components go before the managers wherever they live.
TEST_F(Lifetimes, AtQuitAKeptObjectStillFindsTheScenesManager) {
    Author("scenes/Yard.yaml", "children: {Manager: {Probe: {priority: -100}}}");
    Enter("Yard");
    const Ref<Probe> popup = Add<Probe>("Popup");
    popup->other = FindAll<Probe>().front();
    popup->Object().KeepAcrossScenes();
    RunFrames();
    bool wasManagerAlive = false;
    Probe::journal.clear();
    When("Popup.disable", [&](Probe& probe) { wasManagerAlive = static_cast<bool>(probe.other); });
    mWorld->Shutdown();
    EXPECT_TRUE(wasManagerAlive);
    // Both are disabled before either is destroyed, which is what keeps the popup's reference
    // good. The manager's priority of -100 puts it last here, though a low priority comes first on
    // loading.
    EXPECT_THAT(Probe::journal, ElementsAre("Popup.disable", "Manager.disable", "Popup.destroy", "Manager.destroy"));
}

TEST_F(Lifetimes, WhatIsMadeLateInAFrameIsWiredBeforeItIsDrawn) {
    When("A.destroy", [this](Probe&) { Add<Probe>("Late"); });
    // The time runs out in the second frame, not the first.
    Add<Probe>("A")->Object().DestroyAfter(0.03f);
    RunFrames();
    EXPECT_EQ(Probe::journal.back(), "A.after");
    RunFrames();
    // The newcomer gets its creation, enabling and first frame within the frame that made it, but
    // no ordinary frame yet.
    EXPECT_EQ(Probe::journal.back(), "Late.first");
}

TEST_F(Lifetimes, ARunLongManagerSurvivesLoadsAndItsSecondCopyGoes) {
    Author("scenes/Boot.yaml", "children: {Manager: {RunLongManager: }}");
    Enter("Boot");
    const Ref<RunLongManager> first = RunLongManager::Instance;
    Enter("Boot");
    // Inactive objects are included, to show that the second copy is gone and not merely switched
    // off.
    EXPECT_THAT(FindAll<RunLongManager>(Inactive::Include), ElementsAre(first));

    first->Object().Destroy();
    Enter("Boot");
    EXPECT_FALSE(first);
    // With the old manager gone, the copy in the newly loaded scene takes its place.
    EXPECT_TRUE(RunLongManager::Instance);
}

TEST_F(Lifetimes, ABackgroundLoadWaitsToBeActivatedAndAnUnknownSceneChangesNothing) {
    Author("scenes/Yard.yaml", "children: {A: {Probe: }}");
    LoadSceneInBackground("Yard");
    RunFrames(5);
    // Progress stops at 0.9 until activation is allowed, however many frames pass, and no object
    // of the new scene exists before then.
    EXPECT_EQ(SceneLoadProgress(), 0.9f);
    EXPECT_THAT(Probe::journal, IsEmpty());
    EXPECT_FALSE(Find<Probe>(Inactive::Include));
    AllowSceneActivation();
    RunFrames();
    EXPECT_EQ(ActiveSceneName(), "Yard");

    LogCapture log;
    Enter("Nowhere");
    EXPECT_EQ(ActiveSceneName(), "Yard");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(Lifetimes, AFailureNamesItsObjectAndCommitsNothing) {
    Spawn("children: {Lamp: {Probe: }}");
    When("Lamp.frame", [](Probe& probe) {
        // Written before the failure, so that there is something which must not be saved.
        CurrentStore().SetInt("paid", 1);
        // The reference is empty, so using it throws, and the message gives the object's path and
        // the component.
        probe.other->Note("unreachable");
    });
    EXPECT_THAT([&] { RunFrames(); },
                ThrowsMessage<Failure>(HasSubstr("Spawned/Lamp (Probe): an empty Ref<Probe> was used")));
    mWorld.reset();
    // Taking the world down after a failure must leave the change unsaved.
    EXPECT_TRUE(mStore.HasUnsavedChanges());
}

TEST_F(Lifetimes, ListenersMayComeAndGoDuringARaise) {
    Event<int> event;
    const Ref<Probe> first = Add<Probe>();
    const Ref<Probe> second = Add<Probe>();
    std::vector<std::string> heard;
    event.Add(first, [&](int depth) {
        heard.push_back(Format("first {}", depth));
        if (depth > 0) return;
        // The second listener is removed before its turn in the running raise, so it must not hear
        // it.
        event.RemoveAll(second);
        // Adding fifty makes the list grow while the outer raise is still going through it; only
        // one of them reports, to keep the expectation short.
        for (int i = 0; i < 50; ++i) event.Add(second, [&, i](int) { i == 0 ? heard.push_back("late") : void(); });
        event.Raise(1);
    });
    event.Add(second, [&](int) { heard.push_back("removed"); });
    event.Raise(0);
    // The nested raise reaches the new listeners, but the outer one does not, or "late" would be
    // there twice.
    EXPECT_THAT(heard, ElementsAre("first 0", "first 1", "late"));

    first->Object().Destroy();
    second->Object().Destroy();
    RunFrames();
    // Listeners go with their owners, without being removed by hand.
    EXPECT_FALSE(event.HasListeners());
    event.Raise(0);
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(Lifetimes, AListenerIsRemovedByOwnerAndHandler) {
    Event<const std::string&> event;
    const Ref<Probe> a = Add<Probe>("A");
    event.Add(a, &Probe::Note);
    event.Add(Add<Probe>("B"), &Probe::Note);
    event.Remove(a, &Probe::Note);
    // Adding the probes has already noted their creation.
    Probe::journal.clear();
    event.Raise("heard");
    // Both owners use the same handler, and only the pair that was named is removed.
    EXPECT_THAT(Probe::journal, ElementsAre("B.heard"));
}

TEST_F(Lifetimes, AListenerIsRemovedByItsTokenAlone) {
    Event<const std::string&> event;
    const Ref<Probe> a = Add<Probe>("A");
    std::vector<std::string> heard;
    const ListenerToken first = event.Add(a, [&](const std::string& text) { heard.push_back("1" + text); });
    event.Add(a, [&](const std::string& text) { heard.push_back("2" + text); });
    Event<const std::string&> other;
    other.Add(a, [&](const std::string& text) { heard.push_back("other" + text); });
    // The token came from the other event, so nothing may be removed here, even though this
    // listener too was the first added to its event.
    other.Remove(first);
    event.Remove(first);
    // Removing it a second time does nothing.
    event.Remove(first);
    event.Raise("a");
    other.Raise("b");
    EXPECT_THAT(heard, ElementsAre("2a", "otherb"));
}

TEST_F(Lifetimes, ALayerGoesOnlyToWhatIsActive) {
    const Ref<SceneObject> root = Spawn(R"(
active: false
children:
  Shown: {children: {Deep: {}}}
  Hidden: {active: false, children: {Below: {}}}
)");
    root->SetLayerOnActiveDescendants(Layer::Named("Hero"));
    EXPECT_EQ(root->GetLayer(), Layer::Named("Hero"));  // the object itself, active or not
    // What counts is the object's own switch: Deep is inactive in the hierarchy because of the
    // root, yet it gets the layer.
    EXPECT_EQ(root->FindChild("Shown/Deep")->GetLayer(), Layer::Named("Hero"));
    EXPECT_EQ(root->FindChild("Hidden")->GetLayer(), Layer::Named("Default"));
    // Below is switched on itself, but the walk stops at its inactive parent.
    EXPECT_EQ(root->FindChild("Hidden/Below")->GetLayer(), Layer::Named("Default"));
}

TEST_F(Lifetimes, ATurnInTheWorldIgnoresTheObjectsOwnAxes) {
    const Ref<SceneObject> parent = Spawn("rotation: [0, 90, 0]\nchildren: {World: {}, Own: {}}");
    const Ref<SceneObject> world = parent->FindChild("World");
    const Ref<SceneObject> own = parent->FindChild("Own");
    world->RotateInWorld({90.f, 0.f, 0.f});  // about the world's x, along which both look
    own->Rotate({90.f, 0.f, 0.f});           // about its own x, which pitches it down
    EXPECT_LT(Distance(world->Forward(), Vector3(1, 0, 0)), 1e-5f);
    EXPECT_LT(Distance(own->Forward(), Vector3(0, -1, 0)), 1e-5f);
    // Turning back by 90 about the world's y undoes the parent's turn, so the object looks along
    // z.
    world->RotateInWorld({0.f, -90.f, 0.f});
    EXPECT_LT(Distance(world->Forward(), Vector3(0, 0, 1)), 1e-5f);
}

TEST_F(Lifetimes, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
    const Ref<SceneObject> original = Spawn(R"(
position: [1, 2, 3]
Probe: {other: Inner}
children: {Inner: {active: false, Probe: {priority: 4}}}
)");
    const Ref<Probe> outside = Add<Probe>("Outside");
    // The inner probe now refers to something outside the object about to be copied.
    original->GetComponent<Probe>()->other->other = outside;

    Vector3 positionAtCreation;
    // The copy has the same name, and the first object was created before this was set, so the
    // reaction fires for the copy alone. The new position must already hold at creation.
    When("Spawned.create", [&](Probe& probe) { positionAtCreation = probe.Object().Position(); });
    const Ref<Probe> copy = Instantiate(original->GetComponent<Probe>(), {.position = Vector3(7, 0, 0)});
    EXPECT_EQ(positionAtCreation, Vector3(7, 0, 0));
    // The reference to Inner is turned to the copy's own Inner, while the one to Outside is kept.
    EXPECT_EQ(copy->other->Object().Parent(), &copy->Object());
    EXPECT_EQ(copy->other->other, outside);
    EXPECT_EQ(copy->other->priority, 4);
    // Active are the first object, its copy and Outside; the two inner ones make five.
    EXPECT_EQ(FindAll<Probe>().size(), 3);
    EXPECT_EQ(FindAll<Probe>(Inactive::Include).size(), 5);
}

TEST_F(Lifetimes, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    const Ref<SceneObject> parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}");
    const Ref<SceneObject> child = Spawn("{position: [14, 0, 0], Probe: }");
    child->SetParent(parent);
    // The child is 4 units along the parent's forward direction, and the parent's scale of 2
    // halves that to 2.
    EXPECT_LT(Distance(child->LocalPosition(), Vector3(0, 0, 2)), 1e-4f);
    EXPECT_LT(Distance(child->Forward(), FORWARD), 1e-4f);
    // Its size in the world is kept as well, in spite of the parent's scale.
    EXPECT_EQ(child->WorldScale(), Vector3(1));
    parent->Move(UP);
    EXPECT_LT(Distance(child->Position(), Vector3(14, 1, 0)), 1e-4f);

    parent->SetActive(false);
    EXPECT_EQ(Probe::journal.back(), "Spawned.disable");
    parent->Destroy();
    // The parent's destruction waits for the frame, so a child taken out before then survives, and
    // it is active again without its inactive parent.
    child->SetParent(nullptr);
    RunFrames();
    EXPECT_TRUE(child && child->IsActiveInHierarchy());
}

}  // namespace
