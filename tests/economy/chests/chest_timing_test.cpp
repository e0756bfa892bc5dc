#include "economy/chests/chest_timing.h"

#include "core/config/chests/chest_configuration.h"
#include "core/utils/economy.h"
#include "engine/base/scalar.h"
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
        return PriceToOpenNow(RemainingSecondsUntil(now + TimeSpan::FromSeconds(secondsLeft), 7200.f));
    };
    EXPECT_EQ(priceAt(-60), 0);
    EXPECT_EQ(priceAt(0), 0);
    EXPECT_EQ(priceAt(900.9), 1);
    EXPECT_EQ(priceAt(901), 2);
    EXPECT_EQ(priceAt(7200), 8);
}

// The device's clock is the player's to move. Whatever it reads, an unlock that began at 2025-01-01T00:00 with two
// hours to go has between none and two hours left, and never costs more than its whole time or less than nothing.
TEST_F(ChestTiming, AClockMovedAnywhereLeavesBetweenNoneAndTheWholeUnlock) {
    const auto chest = Chest("small");
    const float whole = UnlockSecondsOf(*chest);
    ASSERT_EQ(whole, 7200.f);
    mDevice.SetUtcNow(*DateTime::FromCalendar(2025, 1, 1));
    const DateTime end = mDevice.UtcNow() + TimeSpan::FromHours(2);
    const struct {
        int year, month, day, hour;
        float remaining;
    } clocks[] = {
        {1, 1, 1, 0, 7200.f},    {1900, 1, 1, 0, 7200.f}, {1970, 1, 1, 0, 7200.f}, {2024, 12, 31, 23, 7200.f},
        {2025, 1, 1, 0, 7200.f}, {2025, 1, 1, 1, 3600.f}, {2025, 1, 1, 2, 0.f},    {2038, 1, 19, 4, 0.f},
        {2100, 12, 31, 23, 0.f}, {9999, 12, 31, 23, 0.f},
    };
    for (const auto& [year, month, day, hour, remaining] : clocks) {
        mDevice.SetUtcNow(*DateTime::FromCalendar(year, month, day, hour));
        const float left = RemainingSecondsUntil(end, whole);
        EXPECT_EQ(left, remaining) << year;
        EXPECT_EQ(PriceToOpenNow(left), PriceToOpenNow(remaining)) << year;
    }
    mDevice.SetUtcNow(*DateTime::FromCalendar(1900, 1, 1));
    EXPECT_EQ(RemainingSecondsUntil(end, -1.f), 0.f);
}

// A count that went wrong anywhere upstream prices as nothing or as everything, and never wraps round to a negative.
TEST_F(ChestTiming, APriceIsNeverNegativeWhateverTheSecondsLeft) {
    const float NAN_SECONDS = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float seconds;
        int rubies;
    } cases[] = {
        {NAN_SECONDS, 0}, {-engine::INFINITE, 0},      {-4e9f, 0}, {-1.f, 0}, {0.5f, 0}, {1.f, 1},
        {4e9f, 2386093},  {engine::INFINITE, 2386093},
    };
    for (const auto& [seconds, rubies] : cases) EXPECT_EQ(PriceToOpenNow(seconds), rubies) << seconds;
}

}  // namespace
