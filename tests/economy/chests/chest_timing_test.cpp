#include "economy/chests/chest_timing.h"

#include "core/config/chests/chest_configuration.h"
#include "core/utils/economy.h"
#include "engine/ui/sprite.h"
#include "support/profile_test.h"

namespace {

using namespace Zorvan3D;
using engine::DateTime;
using engine::TimeSpan;

class ChestTiming : public ProfileTest {
protected:
    engine::Ref<Zorvan3D_ChestConfiguration> Chest(const std::string& name) {
        return mContent->LoadAsset<Zorvan3D_ChestConfiguration>("chests/" + name);
    }
};

// A player who has finished every map plays on in the last arena, and an arena id from anywhere else still names
// a list entry, so that a chest always has something to give.
TEST_F(ChestTiming, AnArenaPastTheListOpensTheLastOne) {
    const auto chest = Chest("small");
    const struct {
        int arena;
        int within;
    } cases[] = {{-1, 0}, {0, 0}, {MAP_COUNT, MAP_COUNT}, {MAP_COUNT + 1, MAP_COUNT}, {255, MAP_COUNT}};
    for (const auto& [arena, within] : cases) {
        EXPECT_EQ(ArenaWithin(*chest, arena), within) << arena;
        const auto coins = chest->GetRewardChestAtAreana(ArenaWithin(*chest, arena));
        ASSERT_TRUE(coins) << arena;
        EXPECT_GT(coins->Get(Currentcy::Coin), 0) << arena;
    }
}

// A chest authored with no guaranteed rarity has 0 stars, which names no frame.
TEST_F(ChestTiming, AFrameIsFoundOnlyForAStarCountOfTheList) {
    std::vector<engine::Ref<engine::Sprite>> frames;
    for (int stars = 1; stars <= 5; ++stars)
        frames.push_back(mContent->LoadAsset<engine::Sprite>("kit/frame_" + std::to_string(stars)));
    EXPECT_FALSE(FrameOfRarity(frames, 0));
    EXPECT_FALSE(FrameOfRarity(frames, -1));
    EXPECT_EQ(FrameOfRarity(frames, 1), frames[0]);
    EXPECT_EQ(FrameOfRarity(frames, 5), frames[4]);
    EXPECT_FALSE(FrameOfRarity(frames, 6));
    EXPECT_FALSE(FrameOfRarity({}, 1));
}

TEST_F(ChestTiming, APremiumPlayerWaitsHalfAndEveryStartedQuarterHourCostsARuby) {
    EXPECT_EQ(UnlockHoursOf(*Chest("small")), 2);
    EXPECT_EQ(UnlockHoursOf(*Chest("xray")), 12);
    Saved().UpdateUserPremiumState(true, Save::GetSecurityCompareValueInRuntimeFor_UserPremium());
    EXPECT_EQ(UnlockHoursOf(*Chest("small")), 1);
    EXPECT_EQ(UnlockHoursOf(*Chest("xray")), 6);

    const DateTime now = mDevice.UtcNow();
    const auto priceAt = [&](double secondsLeft) {
        const float remaining = RemainingSecondsUntil(now + TimeSpan::FromSeconds(secondsLeft));
        return Zorvan3D_GameUtils::CalculateGemMustPayForOpenImmediately(static_cast<int>(remaining));
    };
    EXPECT_EQ(priceAt(-60), 0);
    EXPECT_EQ(priceAt(0), 0);
    EXPECT_EQ(priceAt(900.9), 1);
    EXPECT_EQ(priceAt(901), 2);
    EXPECT_EQ(priceAt(7200), 8);
}

}  // namespace
