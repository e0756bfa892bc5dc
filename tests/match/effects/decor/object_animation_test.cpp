/*
 * Checks that a scale pop started over one still running, with the scale above 2.5, brings the
 * object back to exactly its resting scale of 2.
 */
#include "match/effects/decor/object_animation.h"
#include "support/world_test.h"

namespace Zorvan3D {

namespace {

using Pop = WorldTest;

TEST_F(Pop, APopInterruptedByAnotherEndsAtRest) {
    const auto object = Spawn("{scale: 2, Zorvan3D_ObjectAnimation: {_isUsingScaleObject: true, _startScale: 3}}");
    const auto pop = object->GetComponent<Zorvan3D_ObjectAnimation>();
    pop->SetValueChangeAnimation();
    pop->PlayAnimation();
    RunFrames(4);
    EXPECT_GT(object->LocalScale().x, 2.5f);
    pop->PlayAnimation();
    RunSeconds(0.3f);
    EXPECT_EQ(object->LocalScale().x, 2.f);
}

}  // namespace

}  // namespace Zorvan3D
