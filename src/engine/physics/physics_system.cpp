/*
 * Runs the physics step in a fixed order: stale bodies are placed in the solver and the index, the
 * simulated rigidbodies hand over their velocities, the solver steps, the rigidbodies read the
 * result back, and only then do listeners hear of contacts. Around the steps of a frame, two small
 * systems move the simulated objects, first to their latest pose and afterwards to one between the
 * last two. Queries share the index through FreshIndex.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/physics/contacts.h"

namespace engine {
namespace {

// Puts the bodies where the last step left them, for the steps of this frame.
struct BodyRestorer : System {
    BodyRestorer() : System(Phase::BeforeSteps) {}
    void Update() override { World::Get<PhysicsSystem>().ShowBodies(1.f); }
};

// Puts them where they are to be seen.
struct BodyInterpolator : System {
    BodyInterpolator() : System(Phase::AfterSteps) {}
    void Update() override { World::Get<PhysicsSystem>().ShowBodies(World::Current().GetClock().StepFraction()); }
};

}  // namespace

PhysicsSystem::PhysicsSystem()
    : System(Phase::PhysicsStep), mSettings(CurrentContent().LoadAsset<PhysicsSettings>("world")) {
    if (!mSettings) CurrentContent().Problems().FailIfAny();
    World::Get<BodyRestorer>();
    World::Get<BodyInterpolator>();
}

Body& PhysicsSystem::AddBody(Collider& collider) {
    ++mLastSerial;
    // Map nodes never move, so the solver, the index and the collider can keep pointers to the
    // body. Serials are not used twice, so an old contact cannot be taken for a new one.
    return mBodies.try_emplace(mLastSerial, collider, mLastSerial).first->second;
}

void PhysicsSystem::RemoveBody(Body& body) {
    if (body.isStale) std::erase(mStale, &body);
    mSolver.Remove(body);
    mIndex.Remove(body);
    // A copy of the key, since the serial itself lies in the node that is erased.
    mBodies.erase(std::uint64_t{body.serial});
}

void PhysicsSystem::MarkStale(Body& body) {
    if (!std::exchange(body.isStale, true)) mStale.push_back(&body);
}

void PhysicsSystem::SetSimulated(Rigidbody& rigidbody, bool isSimulated) {
    // Erasing first keeps a rigidbody that is classified again from being listed, and stepped,
    // twice.
    std::erase(mSimulated, &rigidbody);
    if (isSimulated) mSimulated.push_back(&rigidbody);
}

BodyKind PhysicsSystem::KindOf(const Collider& collider) const {
    const Rigidbody* carrier = collider.mCarrier.Get();
    const Layer layer = collider.Object().GetLayer();
    return {.layer = layer,
            .meets = carrier && !carrier->detectCollisions ? LayerMask() : mSettings->MetBy(layer),
            .carrier = carrier,
            .isTrigger = collider.isTrigger,
            .isDynamic = carrier && carrier->IsSimulated() && carrier->Shape() == &collider};
}

BodyIndex& PhysicsSystem::FreshIndex() {
    for (Body* body : mStale) {
        body->isStale = false;
        // Frictions of 0.4 and 0.9 become about 0.632 and 0.949, whose product is 0.6, their
        // geometric mean. A negative one counts as zero, as it has no root.
        body->setFriction(std::sqrt(std::max(body->collider.friction, 0.f)));  // the solver multiplies the two
        mSolver.Update(*body, body->collider.WorldSolid(), KindOf(body->collider));
        const Ref<Rigidbody>& carrier = body->collider.mCarrier;
        if (carrier && !carrier->detectCollisions) {
            mIndex.Remove(*body);
        } else {
            mIndex.Update(*body);
        }
    }
    mStale.clear();
    return mIndex;
}

void PhysicsSystem::Update() {
    // Nothing tells a collider that it has become, or is no longer, its body's shape.
    for (auto& [serial, body] : mBodies) {
        if (body.kind != KindOf(body.collider)) MarkStale(body);
    }
    FreshIndex();
    for (Rigidbody* rigidbody : mSimulated) rigidbody->BeginStep(mSettings->Gravity());
    mSolver.Step(Time::STEP);
    for (Rigidbody* rigidbody : mSimulated) rigidbody->EndStep();
    ReportContacts();
}

void PhysicsSystem::ShowBodies(float stepFraction) {
    // All writes are taken in before anything is shown, because showing one object may move
    // another below it, which would then pass for a write by the game.
    for (Rigidbody* rigidbody : mSimulated) rigidbody->AdoptWrites();
    for (Rigidbody* rigidbody : mSimulated) rigidbody->ShowBetweenSteps(stepFraction);
}

template <class Listener>
void PhysicsSystem::Tell(const Contact& contact, void (Listener::*callback)(Collider&)) {
    const auto tellOn = [&](SceneObject& object, Collider& other) {
        for (const Ref<Listener>& listener : object.GetComponents<Listener>()) {
            // Asked again for each listener, as the one before may have switched the object off.
            if (object.IsActiveInHierarchy()) RunAs(*listener.Holder(), [&] { ((*listener).*callback)(other); });
        }
    };
    if (!contact.first || !contact.second) return;
    for (const auto& [own, other] : {std::pair(contact.first, contact.second), {contact.second, contact.first}}) {
        tellOn(own->Object(), *other);
        // A carrier on the collider's own object has just been told, and would hear of it twice.
        if (own->mCarrier && &own->mCarrier->Object() != &own->Object()) tellOn(own->mCarrier->Object(), *other);
    }
}

void PhysicsSystem::ReportContacts() {
    Contacts present;
    for (const auto& [first, second] : mSolver.Touches()) {
        present[{first->serial, second->serial}] = {&first->collider, &second->collider,
                                                    first->kind.isTrigger || second->kind.isTrigger};
    }
    // With pairs {1,2} and {1,3} earlier and {1,3} and {1,4} now, {1,2} exits and {1,4} enters.
    // RemoveBody leaves mContacts alone, so the loops stay valid when a listener switches a
    // collider off.
    const Contacts earlier = std::exchange(mContacts, std::move(present));
    for (const auto& [serials, contact] : earlier) {
        if (!contact.isTrigger && !mContacts.contains(serials)) Tell(contact, &CollisionListener::OnCollisionExit);
    }
    for (const auto& [serials, contact] : mContacts) {
        // A listener may have switched off one of a later pair.
        if (earlier.contains(serials) || !mBodies.contains(serials.first) || !mBodies.contains(serials.second))
            continue;
        if (contact.isTrigger) {
            Tell(contact, &TriggerListener::OnTriggerEnter);
        } else {
            Tell(contact, &CollisionListener::OnCollisionEnter);
        }
    }
}

}  // namespace engine
