#include "economy/tutorial/gameplay_tutorial.h"

#include "support/profile_test.h"

using namespace engine;
using namespace Zorvan3D;

namespace {

// The hint beside an area's hub.
class AttackHint : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Spawn("children: {Game: managers/game, Hub: match/staged_hub}");
    }
};

// With nobody to aim for there is nothing to wait for: the hint shows from the first frame on.
TEST_F(AttackHint, ShowsAtOnceInAnAreaWithoutAHero) {
    const auto area = Spawn(R"({extends: tutorial/hints,
                               Zorvan3D_GameplayTutorial: {_tfmForAttackTutorial: Hint},
                               children: {Hint: {}}})");
    RunFrames(2);
    EXPECT_TRUE(area->FindChild("Hint")->IsActive());
}

}  // namespace
