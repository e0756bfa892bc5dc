#include "core/save/stored_values.h"
#include "core/utils/season.h"
#include "economy/shop/weapon_offer_rules.h"
#include "support/profile_test.h"

namespace {

using namespace Zorvan3D;
using engine::DateTime;
using engine::TimeSpan;

using CalendarClocks = ProfileTest;

// The device's clock is the player's to move, to any year. A countdown that began on 2025-01-01 shows between its
// end and its whole length: a clock moved back never makes a season, or a wait for a free reroll, longer than it is.
TEST_F(CalendarClocks, ACountdownNeverShowsMoreThanItsWholeLength) {
    constexpr double SEASON = 90 * 86'400.;
    mDevice.SetUtcNow(*DateTime::FromCalendar(2025, 1, 1));
    const DateTime began = mDevice.UtcNow();
    Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate();  // the season starts now
    const struct {
        int year, month, day;
        double season, reroll;  // seconds left
    } clocks[] = {
        {1, 1, 1, SEASON, 86'400.},      {1900, 1, 1, SEASON, 86'400.}, {1970, 1, 1, SEASON, 86'400.},
        {2024, 12, 31, SEASON, 86'400.}, {2025, 1, 1, SEASON, 86'400.}, {2025, 1, 2, SEASON - 86'400., 0.},
        {2100, 1, 1, -1., -1.},          {9999, 12, 31, -1., -1.},
    };
    for (const auto& [year, month, day, season, reroll] : clocks) {
        mDevice.SetUtcNow(*DateTime::FromCalendar(year, month, day));
        const double seasonLeft = Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate();
        const double rerollLeft = *WeaponOfferRules::SecondsToFreeReroll(began);
        if (season < 0.) {
            EXPECT_LT(seasonLeft, 0.) << year;
            EXPECT_LT(rerollLeft, 0.) << year;
        } else {
            EXPECT_EQ(seasonLeft, season) << year;
            EXPECT_EQ(rerollLeft, reroll) << year;
        }
    }
}

// A new version of the game begins a new season and takes the old season's medals away; a start that no longer
// reads as a date-time begins one too, where leaving it would hold the pass at its whole length for good.
TEST_F(CalendarClocks, ASeasonBeginsWithANewVersionOrAnUnreadableStart) {
    constexpr double SEASON = 90 * 86'400.;
    constexpr double DAY = 86'400.;
    const auto seasonLeft = Zorvan3D_GameUtils::GetRemainingTimeOfElitePassEventAndCheckOutOfUpdate;
    mDevice.SetUtcNow(*DateTime::FromCalendar(2025, 1, 1));
    EXPECT_EQ(seasonLeft(), SEASON);
    Saved().UpdateMedalToken(50, true);
    mDevice.SetUtcNow(*DateTime::FromCalendar(2025, 1, 11));
    EXPECT_EQ(seasonLeft(), SEASON - 10 * DAY);
    EXPECT_EQ(Saved().GetMedalToken(), 50);

    mDevice.SetVersion("99.0");
    EXPECT_EQ(seasonLeft(), SEASON);
    EXPECT_EQ(Saved().GetMedalToken(), 0);
    mDevice.SetUtcNow(*DateTime::FromCalendar(2025, 1, 12));
    EXPECT_EQ(seasonLeft(), SEASON - DAY);

    Stored::SetText("begantime_showing_elitepass", "soon");
    EXPECT_EQ(seasonLeft(), SEASON);
    mDevice.SetUtcNow(*DateTime::FromCalendar(2025, 1, 14));
    EXPECT_EQ(seasonLeft(), SEASON - 2 * DAY);
}

}  // namespace
