/*
 * Checks the hero's health bar, set up for 100 health, through the fill of its images, which run
 * from 0 to 1. The health, loss and shield fills change at different speeds, so the tests read
 * them both at once and after some time.
 */
#include "match/flow/base_health.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/world_test.h"

namespace {

using namespace Zorvan3D;

class HealthBar : public WorldTest {
protected:
    void SetUp() override {
        mBar = Spawn("extends: match/hero_health_bar")->GetComponent<Zorvan3D_BaseHealth>();
        mBar->SetupHealthBar(100);
    }
    float Fill(const char* name) { return mBar->Object().FindChild(name)->GetComponent<engine::Image>()->FillAmount(); }

    engine::Ref<Zorvan3D_BaseHealth> mBar;
};

TEST_F(HealthBar, DropsAtOnceAndTheLossCatchesUpInSteps) {
    mBar->UpdateHealth(80);
    RunSeconds(0.5f);
    // Comes half a second after the first hit. The loss is still near 0.8 about 0.74 seconds later
    // and reaches 0.5 only after that, a step for each hit.
    mBar->UpdateHealth(50);
    EXPECT_EQ(Fill("Health"), 0.5f);
    EXPECT_EQ(mBar->Object().GetComponentInChildren<engine::Text>()->GetText(), "50");
    RunSeconds(0.74f);
    EXPECT_NEAR(Fill("Loss"), 0.8f, 0.01f);
    RunSeconds(1.4f);
    EXPECT_EQ(Fill("Loss"), 0.5f);
}

TEST_F(HealthBar, SpringsUpWhenHealedButNeverOverALaterHit) {
    mBar->UpdateHealth(50);
    mBar->UpdateHealth(70);
    EXPECT_EQ(Fill("Loss"), 0.7f);
    RunSeconds(0.8f);
    EXPECT_GT(Fill("Health"), 0.7f);
    // This hit lands while the health fill has sprung past 0.7. The spring must not finish
    // afterwards, or it would pull the fill back up.
    mBar->UpdateHealth(20);
    RunSeconds(2.f);
    EXPECT_EQ(Fill("Health"), 0.2f);
    EXPECT_EQ(Fill("Loss"), 0.2f);
}

TEST_F(HealthBar, DrawsTheShieldOnTheScaleOfTheHealth) {
    mBar->SetupShieldBar(25);
    EXPECT_EQ(Fill("Shield"), 0.25f);
    mBar->UpdateShieldBar(10);
    RunSeconds(0.7f);
    EXPECT_EQ(Fill("Shield"), 0.1f);
    // With no health and no shield the share would be 0 / 0. The fill has to be 0, and a NaN would
    // fail this check, since it equals nothing.
    mBar->SetupHealthBar(0);
    mBar->SetupShieldBar(0);
    EXPECT_EQ(Fill("Shield"), 0.f);
}

TEST_F(HealthBar, GoesAtNoHealthAndStaysAwayUntilItsOwnerShowsIt) {
    mBar->UpdateHealth(0);
    mBar->UpdateHealth(100);
    // Healing from 0 to 100 does not show the bar again, though its health fill still reaches 1
    // while it is hidden.
    EXPECT_FALSE(mBar->Object().IsActive());
    RunSeconds(1.3f);
    EXPECT_EQ(Fill("Health"), 1.f);
}

}  // namespace
