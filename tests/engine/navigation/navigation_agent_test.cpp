/*
 * Runs navigation agents over small areas drawn as text, and checks where they end up and what
 * they report on the way. A test places an agent, gives it a destination or a velocity, lets
 * frames run and then measures the gap that is left. The cases cover walls, water, links, other
 * agents, physics bodies and a mesh that changes under a walking agent.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/navigation_surface.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "support/area_test.h"

namespace engine {
namespace {

class Agents : public AreaTest {
protected:
    // The wall has a gap one cell wide, and the island lies across water.
    void SetUp() override {
        EnterArea({"...i....",  //
                   "~~~~~~~~",  //
                   "...g....",  //
                   "........",  //
                   "######.#",  //
                   "........",  //
                   "...s...."},
                  "{s: {name: Start}, g: {name: Goal}, i: {name: Island}}");
        mStart = Named("Start")->Position();
        mGoal = Named("Goal")->Position();
        mIsland = Named("Island")->Position();
    }

    // Spawns first and sets the position afterwards, so the tests depend on an agent taking over a
    // position written to its object.
    Ref<NavigationAgent> AgentAt(const Vector3& position, std::string_view yaml = "NavigationAgent: {}") {
        const Ref<SceneObject> object = Spawn(yaml);
        object->SetPosition(position);
        return object->GetComponent<NavigationAgent>();
    }
    static float Gap(const Ref<NavigationAgent>& agent, const Vector3& point) {
        return Distance(agent->Object().Position(), point);
    }

    Vector3 mStart, mGoal, mIsland;
};

TEST_F(Agents, GoRoundAWallAndArriveAtAnyFrameRate) {
    // The same 3.4 seconds are played in steps of 1/120, FRAME and 1/10 of a second, so the
    // outcome may not hang on the step.
    for (const float frame : {1.f / 120.f, FRAME, 0.1f}) {
        SCOPED_TRACE(frame);
        const Ref<NavigationAgent> agent = AgentAt(mStart);
        // The destination floats 3 above the ground, yet the agent has to end within 0.5 of the
        // goal itself, so the height must be dropped.
        agent->SetDestination(mGoal + UP * 3.f);
        for (float time = 0.f; time < 3.4f; time += frame) {
            RunFrames(1, frame);
            ASSERT_EQ(agent->Status(), PathStatus::Complete);
            // A probe above the agent must touch no collider on any layer in any frame, which
            // catches a corner cut through the wall.
            ASSERT_FALSE(CheckSphere(agent->Object().Position() + UP * 10.f, 2.f, LayerMask::All()));
        }
        EXPECT_LT(Gap(agent, mGoal), 0.5f);
        EXPECT_FALSE(agent->HasPath());
        EXPECT_EQ(agent->Velocity(), ZERO);
        // The gap lies to the right of the goal, so the last leg runs mostly to the left.
        EXPECT_LT(agent->Object().Forward().x, -0.8f);
        // Takes the finished agent out of the way of the next one, which heads for the same spot.
        agent->SetEnabled(false);
    }
}

TEST_F(Agents, HaltAtTheirStoppingDistanceAlongTheWay) {
    const Ref<NavigationAgent> agent = AgentAt(mStart, "NavigationAgent: {stoppingDistance: 20}");
    agent->SetDestination(mGoal);
    RunSeconds(4.f);
    EXPECT_NEAR(Gap(agent, mGoal), 20.f, 0.5f);
    // Halting short of the goal keeps the path, while arriving drops it.
    EXPECT_TRUE(agent->HasPath());
}

TEST_F(Agents, StayStoppedUntilDisabledAndSnapBackWhenEnabled) {
    const Ref<NavigationAgent> agent = AgentAt(mStart);
    agent->SetStopped(true);
    // A new destination does not lift the stop.
    agent->SetDestination(mGoal);
    RunSeconds(1.f);
    EXPECT_LT(Gap(agent, mStart), 0.01f);

    agent->SetEnabled(false);
    // A destination given while disabled is not kept: there is no path afterwards.
    agent->SetDestination(mGoal);
    EXPECT_FALSE(agent->IsOnMesh());
    EXPECT_FALSE(agent->HasPath());
    agent->Object().SetPosition(mGoal + UP * 20.f);
    agent->SetEnabled(true);
    // Enabling puts the agent on the mesh at once, with no frame run in between, and it also
    // clears the stop set before.
    EXPECT_LT(Gap(agent, mGoal), 0.01f);
    EXPECT_FALSE(agent->IsStopped());

    agent->SetEnabled(false);
    // Too far from any mesh to snap to. The agent then stays off the mesh and leaves its object
    // exactly where it was put.
    agent->Object().SetPosition(RIGHT * 900.f);
    agent->SetEnabled(true);
    agent->SetDestination(mGoal);
    RunFrames(2);
    EXPECT_FALSE(agent->IsOnMesh());
    EXPECT_EQ(agent->Object().Position(), RIGHT * 900.f);
}

TEST_F(Agents, ReportAPartialPathOnlyForWhatTheyCannotReach) {
    const Ref<NavigationAgent> agent = AgentAt(mStart);
    agent->SetDestination(mGoal + BACK * 16.f);  // inside the wall
    // A point inside the wall still counts as reachable, and the status can be read without
    // running a frame.
    EXPECT_EQ(agent->Status(), PathStatus::Complete);
    for (int frame = 0; frame < 250; ++frame) {
        // Each frame asks for a slightly different point, from 0 to 0.249 to the right, so the
        // agent has to make headway although its path is renewed all the time.
        agent->SetDestination(mIsland + RIGHT * (0.001f * static_cast<float>(frame)));
        ASSERT_EQ(agent->Status(), PathStatus::Partial);
        RunFrames();
    }
    EXPECT_GT(agent->Object().Position().z, 0.f);
    agent->ResetPath();
    // Without a path the status reads Complete, not Partial.
    EXPECT_EQ(agent->Status(), PathStatus::Complete);
}

TEST_F(Agents, CrossLinksByThemselvesOrWhenTold) {
    // With automatic links the agent gets over the water without any further call.
    const Ref<NavigationAgent> glider = AgentAt(mStart, "NavigationAgent: {links: Automatic}");
    glider->SetDestination(mIsland);
    RunSeconds(6.f);
    EXPECT_LT(Gap(glider, mIsland), 0.5f);
    glider->SetEnabled(false);

    const Ref<NavigationAgent> jumper = AgentAt(mGoal + LEFT * 3.f, "NavigationAgent: {links: Manual}");
    jumper->SetDestination(mIsland);
    RunSeconds(2.f);
    // With manual links it waits at the near end, still level with the goal, until CompleteLink is
    // called.
    ASSERT_TRUE(jumper->IsOnLink());
    EXPECT_NEAR(jumper->Object().Position().z, mGoal.z, 1.f);
    EXPECT_NEAR(jumper->LinkEnd().z, mIsland.z, 0.5f);

    // While on the link the object belongs to the caller: a position written here survives the
    // frame, even with a new destination set.
    jumper->Object().SetPosition(UP * 20.f);
    jumper->SetDestination(mIsland + RIGHT * 20.f);
    RunFrames();
    EXPECT_EQ(jumper->Object().Position(), UP * 20.f);
    // The agent must come off the link on the island's side, since it has two seconds to reach a
    // point there.
    jumper->CompleteLink();
    RunSeconds(2.f);
    EXPECT_LT(Gap(jumper, mIsland + RIGHT * 20.f), 0.5f);
}

TEST_F(Agents, AreCarriedByAWrittenVelocityOrByTheirBodyButNotThroughWalls) {
    const Ref<NavigationAgent> agent =
        AgentAt(mStart, "{NavigationAgent: {}, Rigidbody: {isKinematic: true, useGravity: false}}");
    agent->SetVelocity(FORWARD * 300.f);
    RunSeconds(1.f);
    // At 300 a second it would fly far past the wall, but it is held 11 units ahead of the start.
    EXPECT_NEAR(agent->Object().Position().z, mStart.z + 11.f, 0.1f);
    EXPECT_EQ(agent->Velocity(), ZERO);

    const Ref<Rigidbody> body = agent->GetComponent<Rigidbody>();
    // A body that is not kinematic moves the object and the agent goes along. Thirty frames of
    // 1/60 make half a second, so 40 a second gives the 20 units checked below.
    body->SetKinematic(false);
    body->AddImpulse(LEFT * 40.f);
    RunFrames(30, 1.f / 60.f);
    body->SetKinematic(true);
    RunFrames();
    EXPECT_NEAR(agent->Object().Position().x, mStart.x - 20.f, 1.f);
}

TEST_F(Agents, PassEachOtherInANarrowGapAndDoNotStack) {
    const Ref<NavigationAgent> up = AgentAt(mStart);
    const Ref<NavigationAgent> down = AgentAt(mGoal);
    up->SetDestination(mGoal);
    down->SetDestination(mStart);
    RunSeconds(5.f);
    // The sum is below 0.5 only if both have arrived, although they had to use the same gap in
    // opposite directions.
    EXPECT_LT(Gap(up, mGoal) + Gap(down, mStart), 0.5f);

    // Starts exactly on top of another agent and has no destination, so only the pushing apart can
    // open the distance.
    const Ref<NavigationAgent> third = AgentAt(up->Object().Position());
    RunSeconds(1.f);
    EXPECT_GT(Gap(third, up->Object().Position()), 6.f);
}

TEST_F(Agents, TheNearestPointRespectsItsDistance) {
    // The reach is measured in space, height included: from 40 above the goal, 41 finds the mesh
    // and 39 does not.
    EXPECT_LT(Distance(NearestMeshPoint(mGoal + UP * 40.f, 41.f).value(), mGoal), 0.01f);
    EXPECT_FALSE(NearestMeshPoint(mGoal + UP * 40.f, 39.f));
    EXPECT_TRUE(NearestMeshPoint(RIGHT * 900.f, 1000.f));
}

using PlacedSolids = AreaTest;

// A crate that is taken away leaves the mesh, and an agent that was going round it walks on through its place.
TEST_F(PlacedSolids, LeaveTheMeshWhenTheyGoAndAgentsWalkOnOverTheNewOne) {
    EnterArea({"...g...",  //
               ".......",  //
               "...c...",  //
               ".......",  //
               "...s..."},
              "{s: {name: Start}, g: {name: Goal}, "
              "c: {name: Crate, layer: Barrier, BoxCollider: {center: [0, 5, 0], size: [30, 10, 10]}}}");
    const Vector3 start = Named("Start")->Position();
    const Vector3 goal = Named("Goal")->Position();
    const Vector3 crate = Named("Crate")->Position();
    EXPECT_FALSE(NearestMeshPoint(crate, 1.f));
    // The crate is 30 wide and in line with start and goal, so the first corner must lie more than
    // its half width of 15 to the side.
    EXPECT_GT(std::abs(FindWay(start, goal).value().nextCorner.x - start.x), 15.f);

    const Ref<SceneObject> object = Spawn("NavigationAgent: {}");
    object->SetPosition(start);
    const Ref<NavigationAgent> agent = object->GetComponent<NavigationAgent>();
    agent->SetDestination(goal);
    // Long enough to be under way on the detour, so that the mesh changes beneath a path in use.
    RunSeconds(0.2f);
    Named("Crate")->SetActive(false);
    RunFrames();
    EXPECT_TRUE(NearestMeshPoint(crate, 1.f));
    // With the crate gone the next corner is the goal itself, which means a straight way.
    EXPECT_LT(Distance(FindWay(start, goal).value().nextCorner, goal), 0.5f);
    EXPECT_TRUE(agent->IsOnMesh());
    RunSeconds(3.f);
    EXPECT_LT(Distance(object->Position(), goal), 0.5f);
    EXPECT_FALSE(agent->HasPath());
}

}  // namespace
}  // namespace engine
