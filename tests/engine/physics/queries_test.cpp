/*
 * Places colliders and asks casts, overlaps and checks about them, with distances worked out by
 * hand. Queries see the scene as it is at the moment of the call, with no frame needed after a
 * change. A Vicinity gathers the colliders around a box once and has to agree with the queries on
 * the whole scene.
 */
#include "engine/physics/queries.h"

#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Queries = WorldTest;
constexpr LayerMask ALL = LayerMask::All();

TEST_F(Queries, CastsMeasureToEachShapeExactly) {
    // The cast starts at the origin and goes along Z. The distance is how far the centre of the
    // sphere travels, and the normal points back from the surface.
    struct Case {
        const char* object;
        float radius;
        float distance;
        Vector3 normal;
    };
    for (const Case& one : {
             // Scale counts per axis: a depth of 4 scaled by 2 puts the face at 16, and radius 3
             // leaves 13. The box at x 5 is met at its edge, 3 to the side, so a radius of 5
             // touches it 4 early, at 18 - 4 = 14. The upright capsule stands 2 + 0.5 off the ray,
             // giving 17.5.
             Case{"{position: [0, 0, 20], BoxCollider: {size: 4}}", 0.f, 18.f, BACK},
             Case{"{position: [0, 0, 20], scale: [900, 1, 2], BoxCollider: {size: 4}}", 3.f, 13.f, BACK},
             Case{"{position: [0, 0, 20], rotation: [0, 90, 0], BoxCollider: {size: [10, 2, 2]}}", 0.f, 15.f, BACK},
             Case{"{position: [5, 0, 20], BoxCollider: {size: 4}}", 5.f, 14.f, {-0.6f, 0.f, -0.8f}},
             Case{"{position: [3, 0, 20], SphereCollider: {radius: 5}}", 0.f, 16.f, {-0.6f, 0.f, -0.8f}},
             Case{"{position: [0, -8, 20], CapsuleCollider: {radius: 2, height: 20}}", 0.5f, 17.5f, BACK},
             Case{"{position: [0, 0, 20], CapsuleCollider: {radius: 2, height: 20, axis: Z}}", 0.f, 10.f, BACK},
         }) {
        SCOPED_TRACE(one.object);
        const Ref<SceneObject> object = Spawn(one.object);
        // The direction is 7 long on purpose: its length must not stretch the distance.
        const std::optional<Hit> hit = SphereCast(ZERO, one.radius, FORWARD * 7.f, INFINITE, ALL);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, one.distance, 0.01f);
        EXPECT_LT(Distance(hit->normal, one.normal), 0.01f);
        // From the centre at the moment of contact, the touched point lies one radius against the
        // normal.
        EXPECT_LT(Distance(hit->point, FORWARD * one.distance - one.normal * one.radius), 0.01f);
        EXPECT_FALSE(SphereCast(ZERO, one.radius, FORWARD, one.distance - 0.1f, ALL));
        EXPECT_FALSE(SphereCast(ZERO, one.radius, BACK, 100.f, ALL));
        // Leaves the next case alone in the scene.
        object->SetActive(false);
    }
}

TEST_F(Queries, CastsPassThroughWhatTheyStartInsideAndGiveTheNearest) {
    // The farther box is spawned before the nearer sphere, so the first in order is not the
    // nearest.
    Spawn("{position: [0, 0, 60], BoxCollider: {size: 10}}");
    const Ref<SceneObject> near = Spawn("{position: [0, 0, 30], SphereCollider: {radius: 5}}");
    Spawn("BoxCollider: {size: 10}");

    EXPECT_EQ(&Raycast(ZERO, FORWARD, 100.f, ALL)->collider->Object(), near.Get());
    // The box round the origin ends at -5 and the sphere reaches to -4.9, so it starts in touch
    // with the box and must pass through it.
    EXPECT_EQ(&SphereCast({0.f, 0.f, -5.4f}, 0.5f, FORWARD, 100.f, ALL)->collider->Object(), near.Get());
    // The start is 1 in front of the near sphere. Neither a direction of zero nor a length of zero
    // finds it.
    EXPECT_FALSE(Raycast({0.f, 0.f, 24.f}, ZERO, 100.f, ALL));
    EXPECT_FALSE(Raycast({0.f, 0.f, 24.f}, FORWARD, 0.f, ALL));
}

TEST_F(Queries, SeeEveryChangeAtOnce) {
    // The collider sits on a child and the body on its parent, so a change to the parent must
    // reach the child's shape.
    const Ref<SceneObject> parent = Spawn("{Rigidbody: {isKinematic: true}, children: {Box: {BoxCollider: {}}}}");
    const Ref<BoxCollider> box = parent->GetComponentInChildren<BoxCollider>();
    const LayerMask layers = LayerMask::Of(Layer());
    const auto isFoundAt = [&](float x) { return CheckSphere({x, 0.f, 0.f}, 0.1f, layers); };
    ASSERT_TRUE(isFoundAt(0.f));

    parent->SetPosition({100.f, 0.f, 0.f});
    EXPECT_FALSE(isFoundAt(0.f));
    box->SetSize(Vector3(20.f));
    // A size of 20 round 100 reaches to 110, which puts 109 inside.
    EXPECT_TRUE(isFoundAt(109.f));
    box->SetEnabled(false);
    EXPECT_FALSE(isFoundAt(100.f));
    box->SetEnabled(true);
    parent->GetComponent<Rigidbody>()->SetDetectCollisions(false);
    EXPECT_FALSE(isFoundAt(100.f));
    parent->GetComponent<Rigidbody>()->SetDetectCollisions(true);
    EXPECT_TRUE(isFoundAt(100.f));
    box->Object().SetLayer(Layer::Named("Enemy"));
    EXPECT_FALSE(isFoundAt(100.f));
    box->Object().SetLayer(Layer());
    EXPECT_TRUE(isFoundAt(100.f));
}

TEST_F(Queries, OverlapsComeInTheOrderOfEnabling) {
    std::vector<Ref<Collider>> inside;
    for (const float x : {7.f, -9.f, 0.f, 3.f, -2.f}) {
        inside.push_back(Add<SphereCollider>());
        inside.back()->Object().SetPosition({x, 0.f, 0.f});
    }
    // Each coordinate is within 10 but the centre is 12.7 away, so a test of the bounding box
    // alone would wrongly count it.
    Spawn("{position: [9, 9, 0], SphereCollider: {}}");
    EXPECT_EQ(OverlapSphere(ZERO, 10.f, ALL), inside);
    // The first of them that is not on the ignored object, round the first centre that has one, or none.
    const auto first = [&](std::initializer_list<Vector3> centers, float radius, Ref<Collider> ignored = nullptr) {
        return FirstOverlap(std::vector(centers), radius, ALL, ignored ? &ignored->Object() : nullptr);
    };
    EXPECT_EQ(first({ZERO}, 10.f), inside[0]);
    EXPECT_EQ(first({ZERO}, 10.f, inside[0]), inside[1]);
    EXPECT_EQ(first({LEFT * 8.f}, 1.5f, inside[1]), nullptr);
    // The first centre has only the ignored collider. The second finds the one at 3, which wins
    // over the one at 7 although that was enabled earlier: the order of centres comes first.
    EXPECT_EQ(first({LEFT * 8.f, RIGHT * 3.f, RIGHT * 7.f}, 1.5f, inside[1]), inside[3]);
    EXPECT_EQ(first({RIGHT * 30.f, LEFT * 2.5f}, 1.5f), inside[4]);
}

// A projectile asks about its path in one look through the index, and must hear what the whole scene would say.
TEST_F(Queries, AVicinityAnswersAsTheWholeSceneDoes) {
    constexpr float RADIUS = 0.5f;
    Spawn("{position: [0, 0, 20], BoxCollider: {size: 4}}");
    Spawn("{position: [6, 0, 12], rotation: [0, 30, 0], BoxCollider: {size: [10, 2, 2]}}");
    Spawn("{position: [-5, 0, 18], SphereCollider: {radius: 3}}");
    const Ref<SceneObject> ignored = Spawn("{position: [2, 0, 6], CapsuleCollider: {radius: 1, height: 6}}");
    int hits = 0;
    int empty = 0;
    for (const Vector3& step : {Vector3{0.f, 0.f, 1.4f}, Vector3{1.1f, 0.f, -0.9f}, Vector3{-0.3f, 0.2f, 0.6f}}) {
        // A ray at 2 runs in the plane of the first box's top.
        for (const float y : {0.3f, 2.f}) {
            for (float x = -10.f; x <= 10.f; x += 0.5f) {
                for (float z = 0.f; z <= 26.f; z += 0.7f) {
                    const Vector3 from{x, y, z};
                    const Vector3 to = from + step;
                    const float length = Distance(from, to);
                    // The box holds both ends and is widened by the radius, so that it covers all
                    // the sphere can sweep. A smaller one could miss a collider that the whole
                    // scene reports.
                    const Vicinity around({glm::min(from, to) - RADIUS, glm::max(from, to) + RADIUS}, ALL);
                    const std::optional<Hit> near = around.Raycast(from, step, length);
                    const std::optional<Hit> far = Raycast(from, step, length, ALL);
                    ASSERT_EQ(near.has_value(), far.has_value()) << x << " " << y << " " << z;
                    if (far) {
                        // Compared exactly, without tolerance: both ways have to come to the very
                        // same hit.
                        EXPECT_EQ(near->collider, far->collider);
                        EXPECT_EQ(near->distance, far->distance);
                        EXPECT_EQ(near->point, far->point);
                        EXPECT_EQ(near->normal, far->normal);
                    }
                    const std::optional<Hit> wide = SphereCast(from, RADIUS, step, length, ALL);
                    EXPECT_EQ(around.SphereCast(from, RADIUS, step, length).has_value(), wide.has_value());
                    // The far end comes first, and both calls get the same order because it
                    // decides which collider is returned.
                    const std::array ends{to, from};
                    const Ref<Collider> touched = FirstOverlap(ends, RADIUS, ALL, ignored.Get());
                    EXPECT_EQ(around.FirstOverlap(ends, RADIUS, ignored.Get()), touched);
                    // An empty vicinity must mean that no query finds anything, so a caller may
                    // skip them.
                    if (around.IsEmpty()) {
                        EXPECT_FALSE(far || wide || touched);
                    }
                    hits += far.has_value();
                    empty += around.IsEmpty();
                }
            }
        }
    }
    // Guards against a grid that proves nothing: among some 9300 places there must be enough hits
    // and enough empty vicinities.
    EXPECT_GT(hits, 50);
    EXPECT_GT(empty, 1000);
}

TEST_F(Queries, ACapsuleFeelsAlongItsWholeLength) {
    Spawn("{position: [0, 0, 4], SphereCollider: {radius: 2}}");
    // The sphere is 4 from the middle of the axis and far from both ends, so testing the ends
    // alone would miss it. Radii of 2 and 2.1 bridge the 4, while 2 and 1.9 do not.
    EXPECT_TRUE(CheckCapsule(LEFT * 20.f, RIGHT * 20.f, 2.1f, ALL));
    // With both ends in one point the capsule acts as a sphere.
    EXPECT_TRUE(CheckCapsule(ZERO, ZERO, 2.1f, ALL));
    EXPECT_FALSE(CheckCapsule(LEFT * 20.f, RIGHT * 20.f, 1.9f, ALL));
}

}  // namespace
}  // namespace engine
