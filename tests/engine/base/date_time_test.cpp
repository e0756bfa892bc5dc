#include "engine/base/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTime, RoundTripsThroughItsText) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59", "9999-12-31T23:59:59"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    EXPECT_EQ(DateTime::Parse("0001-01-01T00:00:00"), DateTime::Min());
    EXPECT_EQ(DateTime::Parse("1970-01-01 00:00:00")->Ticks(), 621'355'968'000'000'000);
    for (const char* bad : {"", "soon", "2025-02-29T00:00:00", "2025-01-01T25:00:00", "2025-01-01T00:00:00x"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(DateTime, ATextOfAnyOtherShapeIsNoTime) {
    using namespace std::string_literals;
    const std::string malformed[] = {
        "2024-03-15T12:34:",
        "2024-03-15T-1:00:00",
        "2024-03-15T12:34:-1",
        "2024-03-15T12:-4:56",
        "2024-03-15T12:34:5",
        "2024-3-15T12:34:56",
        "2024-03-15T1:34:56",
        "2024-03-15T12:34:56.5",
        "+2024-03-15T12:34:56",
        "-2024-03-15T12:34:56",
        "2024-03-15TT12:34:56",
        "2024-03-15T12:34:56Z",
        "20240315T123456",
        "2024-03-15T12 34 56",
        "2024/03/15T12:34:56",
        "2024-03-15\0T12:34:56"s,
        "2024-03-15T12:34:"s + '\0' + "6",
        "0000-01-01T00:00:00",
    };
    for (const std::string& text : malformed) EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, ArithmeticCrossesDaysAndStopsAtTheEnds) {
    const DateTime evening = *DateTime::FromCalendar(2024, 12, 31, 22);
    const DateTime later = evening + TimeSpan::FromMinutes(1'565.5);
    EXPECT_EQ(later.Date(), DateTime::FromCalendar(2025, 1, 2));
    const TimeSpan span = later - evening;
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(1, 2, 5, 30));
    EXPECT_EQ(evening - TimeSpan::FromDays(1e30), DateTime::Min());
    EXPECT_FALSE(DateTime::FromCalendar(2025, 4, 31));
}

}  // namespace
}  // namespace engine
