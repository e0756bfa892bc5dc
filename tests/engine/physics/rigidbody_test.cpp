/*
 * Runs small scenes through simulated frames and checks where bodies end up and which contacts
 * they report. Every test starts on a ground whose top lies at y = 0, spawns its objects, and lets
 * RunFrames or RunSeconds pass the time. Driver steers a body at each physics step, while
 * ContactLog gathers callbacks as text in order of arrival, so a test can compare both their
 * number and their sequence.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/contacts.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct ContactLog : Component, TriggerListener, CollisionListener {
    void OnTriggerEnter(Collider& other) override { events.push_back("trigger " + other.Object().Tag()); }
    void OnCollisionEnter(Collider& other) override { events.push_back("enter " + other.Object().Tag()); }
    void OnCollisionExit(Collider& other) override { events.push_back("exit " + other.Object().Tag()); }

    std::vector<std::string> events;
};

struct Driver : Component {
    // Replaces the sideways velocity at every step but keeps the body's own y, without which
    // gravity could never build up a fall. Needs a Rigidbody on the same object.
    void OnPhysicsStep() override {
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        body->SetVelocity(WithY(velocity, body->Velocity().y));
    }

    Vector3 velocity;
};

class Bodies : public WorldTest {
protected:
    void SetUp() override { Spawn("{extends: areas/ground, scale: [300, 1, 500]}"); }

    // The capsule's centre is half its height above the origin, so a hero standing on the ground
    // has y = 0. Freezing All holds the rotation only; the hero still travels.
    Ref<SceneObject> SpawnHero() {
        return Spawn(R"({layer: Hero, tag: Player, Rigidbody: {freeze: All},
                         CapsuleCollider: {center: [0, 10, 0], radius: 4, height: 20, friction: 0.2}})");
    }
};

TEST_F(Bodies, AHeroSlidesAlongAWallOfManyBlocksWithoutSinkingOrSnagging) {
    for (int z = 0; z < 200; z += 10) {
        Spawn("{extends: areas/wall, scale: [10, 1, 10]}")->SetPosition({25.f, 0.f, static_cast<float>(z)});
    }
    const Ref<SceneObject> hero = SpawnHero();
    hero->AddComponent<Driver>()->velocity = {40.f, 0.f, 40.f};
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames();
        ASSERT_NEAR(hero->Position().y, 0.f, 0.2f);
        ASSERT_LT(hero->Position().x, 17.f);
    }
    // The blocks are centred on x = 25 and 10 wide, so their face is at 20, and the capsule's
    // radius of 4 stops the hero at 16.
    EXPECT_NEAR(hero->Position().x, 16.f, 0.2f);
    EXPECT_GT(hero->Position().z, 70.f);
    EXPECT_EQ(hero->Rotation(), IDENTITY);
}

TEST_F(Bodies, AreSeenMovingEvenlyAtAnyFrameRateAndTeleportWhenPlaced) {
    constexpr float SHORT_FRAME = 1.f / 120.f;
    const Ref<SceneObject> ball =
        Spawn("{position: [0, 50, 0], SphereCollider: {}, Rigidbody: {useGravity: false, mass: 2}}");
    // An impulse of 240 on a mass of 2 gives 120 units a second, or 1 unit in a frame of 1/120
    // second.
    ball->GetComponent<Rigidbody>()->AddImpulse(RIGHT * 240.f);
    RunFrames(5, SHORT_FRAME);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball->Position().x;
        RunFrames(1, SHORT_FRAME);
        ASSERT_NEAR(ball->Position().x - before, 1.f, 0.01f);
    }
    ball->SetPosition({-100.f, 50.f, 0.f});
    RunFrames(1, SHORT_FRAME);
    // One frame after the jump the ball may have moved by nothing or by one unit, so the tolerance
    // spans -100 to -99.
    EXPECT_NEAR(ball->Position().x, -99.5f, 0.51f);
}

TEST_F(Bodies, ObeyTheirSwitches) {
    const Ref<SceneObject> piece =
        Spawn("{layer: Debris, position: [0, 9, 0], BoxCollider: {size: 2}, Rigidbody: {isKinematic: true}}");
    const Ref<Rigidbody> body = piece->GetComponent<Rigidbody>();
    body->AddImpulse(UP * 100.f);
    RunSeconds(1.f);
    EXPECT_EQ(piece->Position().y, 9.f);

    body->SetKinematic(false);
    body->AddAngularImpulse(FORWARD * 2.f);
    RunSeconds(0.2f);
    EXPECT_GT(Angle(piece->Rotation(), IDENTITY), 20.f);
    RunSeconds(3.f);
    EXPECT_NEAR(piece->Position().y, 1.f, 0.1f);

    piece->SetLayer(Layer::Named("Ghost"));
    RunSeconds(0.5f);
    const float sunk = piece->Position().y;
    EXPECT_LT(sunk, -5.f);
    piece->GetComponent<Collider>()->SetEnabled(false);
    RunSeconds(0.5f);
    EXPECT_LT(piece->Position().y, sunk - 20.f);
}

TEST_F(Bodies, ATriggerFiresOnceForEachEntry) {
    const Ref<SceneObject> enemy =
        Spawn("{layer: Enemy, tag: Enemy, SphereCollider: {}, Rigidbody: {isKinematic: true}}");
    const Ref<SceneObject> stomp = Spawn("{layer: Sensor, active: false, BoxCollider: {size: 30, isTrigger: true}}");
    const Ref<ContactLog> log = stomp->AddComponent<ContactLog>();
    RunSeconds(5.f);
    stomp->SetActive(true);
    RunSeconds(1.f);
    EXPECT_THAT(log->events, ElementsAre("trigger Enemy"));

    // The box reaches 15 from its centre, so a sphere of radius 0.5 touches it from 15.5 inwards:
    // 15.6 is out, and 15.4 is in again.
    enemy->SetPosition(RIGHT * 15.6f);
    RunFrames(2);
    enemy->SetPosition(RIGHT * 15.4f);
    RunFrames(2);
    EXPECT_EQ(log->events.size(), 2u);

    stomp->SetActive(false);
    stomp->SetActive(true);
    const Ref<SceneObject> hero = SpawnHero();
    RunSeconds(1.f);
    // The third entry comes from switching the sensor off and on around an enemy that never left.
    EXPECT_THAT(log->events, ElementsAre("trigger Enemy", "trigger Enemy", "trigger Enemy", "trigger Player"));
    EXPECT_LT(Length(hero->Position()), 0.2f);
}

TEST_F(Bodies, ACollisionBeginsAndEndsOnce) {
    const Ref<ContactLog> log = Spawn("{position: [20, 5, 0], BoxCollider: {size: 10}}")->AddComponent<ContactLog>();
    const Ref<Driver> driver = SpawnHero()->AddComponent<Driver>();
    driver->velocity = RIGHT * 40.f;
    RunSeconds(2.f);
    driver->velocity = LEFT * 40.f;
    RunSeconds(0.5f);
    EXPECT_THAT(log->events, ElementsAre("enter Player", "exit Player"));
}

TEST_F(Bodies, AHeapFallsTheSameWayEveryTime) {
    const auto dropHeap = [&] {
        // SetUp has to follow Restart, so that each heap has ground to land on.
        Restart();
        SetUp();
        for (int index = 0; index < 20; ++index) {
            Spawn("{BoxCollider: {size: 3}, Rigidbody: {}}")->SetPosition(Vector3(index % 3, 2 + 4 * index, index % 2));
        }
        RunSeconds(2.f);
        std::vector<Vector3> places;
        for (const Ref<Rigidbody>& body : FindAll<Rigidbody>()) places.push_back(body->Object().Position());
        return places;
    };
    EXPECT_EQ(dropHeap(), dropHeap());
}

}  // namespace
}  // namespace engine
