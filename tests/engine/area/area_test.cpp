#include "support/area_test.h"

#include "engine/camera/box_confiner.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(AreaTest, EachKindOfCellStopsWhatItShould) {
    EnterArea({"#=~."});
    const LayerMask map = LayerMask::Of(Layer::Named("StaticMap"));
    const LayerMask barrier = LayerMask::Of(Layer::Named("Barrier"));
    const auto crossing = [](float height, LayerMask layers) {
        std::string stopped;
        for (const float x : {-15.f, -5.f, 5.f, 15.f})
            stopped += CheckSphere({x, height, 0.f}, 0.5f, layers) ? 'x' : '-';
        return stopped;
    };
    EXPECT_EQ(crossing(12.f, map), "xx--");
    EXPECT_EQ(crossing(32.f, map), "x---");
    EXPECT_EQ(crossing(4.f, map | barrier), "xxx-");

    const std::optional<Hit> floor = Raycast({15.f, 30.f, 0.f}, DOWN, 100.f, map);
    ASSERT_TRUE(floor);
    EXPECT_FLOAT_EQ(floor->distance, 30.f);
    EXPECT_TRUE(floor->collider->Object().HasTag("S_Map"));
    EXPECT_FLOAT_EQ(Raycast({15.f, 4.f, 0.f}, RIGHT, 100.f, barrier).value().distance, 5.f);
}

TEST_F(AreaTest, NeighbouringCellsShareABody) {
    EnterArea({"####", "#..#", "#..#", "####"});
    EXPECT_EQ(OverlapSphere(UP * 50.f, 40.f, LayerMask::Of(Layer::Named("StaticMap"))).size(), 4u);
}

TEST_F(AreaTest, PlacesTemplatesWithOverridesAndPatrols) {
    Author("templates/guard.yaml", "{SphereCollider: {radius: 1}, children: {Patrol0: {}}}");
    EnterArea({"a.1", "...", "b.a"},
              "{a: guard, b: {extends: guard, name: Chief, radius: 3, rotation: [0, 90, 0], patrol: [1, [0, 1]]}}");

    EXPECT_EQ(Named("guard1")->Position(), Vector3(-10.f, 0.f, 10.f));
    EXPECT_EQ(Named("guard2")->Position(), Vector3(10.f, 0.f, -10.f));
    EXPECT_EQ(Named("Chief")->GetComponent<SphereCollider>()->Radius(), 3.f);
    EXPECT_EQ(Named("Chief")->ChildCount(), 2);
    EXPECT_LT(Distance(Named("Chief/Patrol0")->Position(), {10.f, 0.f, 10.f}), 0.01f);
    EXPECT_LT(Distance(Named("Chief/Patrol1")->Position(), {-10.f, 0.f, 0.f}), 0.01f);
}

TEST_F(AreaTest, KeepsTheCameraInsideItsEdgesOrInTheMiddleWhenItIsNarrow) {
    EnterArea({"..............", "......c......."}, "{c: {name: Rig, BoxConfiner: {}}}");
    const Ref<BoxConfiner> confiner = Named("Rig")->GetComponent<BoxConfiner>();
    EXPECT_EQ(confiner->Confine({500.f, 0.f, 500.f}), Vector3(20.f, 0.f, -7.5f));
    EXPECT_EQ(confiner->Confine({-500.f, 0.f, -500.f}), Vector3(-20.f, 0.f, -7.5f));
}

TEST_F(AreaTest, MistakesAreReportedAtTheirLines) {
    AuthorArea({"#a#", "#?#"}, "{a: {patrol: [7]}}");
    EXPECT_FALSE(mContent->BuildScene("Yard"));
    EXPECT_THAT(mContent->Problems().Lines(), ElementsAre(HasSubstr("Yard.yaml:3: the map must hold the mark '7'"),
                                                          HasSubstr("Yard.yaml:6: '?' is neither in the legend")));
}

}  // namespace
}  // namespace engine
