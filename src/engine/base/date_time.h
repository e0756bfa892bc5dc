#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns; it may be negative.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;

    // These stop at the distance between the smallest and the largest date-time.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60.); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24.); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return TotalSeconds() / 60.; }
    double TotalHours() const { return TotalMinutes() / 60.; }

    // The whole parts as a clock shows them; each has the sign of the span.
    int Days() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 86'400); }
    int Hours() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 3'600 % 24); }
    int Minutes() const { return static_cast<int>(ticks / TICKS_PER_SECOND / 60 % 60); }
    int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
};

// A moment in the years 1 to 9999, with no time zone of its own. The default is the smallest one, and arithmetic
// stops at the ends of the range.
class DateTime {
public:
    static constexpr DateTime Min() { return {}; }
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixTime(TimeSpan since1970);
    // Nothing for a date or time that does not exist.
    static std::optional<DateTime> FromCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                                int second = 0);
    // Reads the text of ToString; a blank may stand for its "T".
    static std::optional<DateTime> Parse(std::string_view text);

    // Ticks since 1 January of the year 1.
    std::int64_t Ticks() const { return mTicks; }
    TimeSpan UnixTime() const { return *this - FromUnixTime({}); }
    // The midnight at which the day began.
    DateTime Date() const;
    // "2025-01-31T23:59:59": to the second.
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return FromTicks(mTicks + span.ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks(mTicks - span.ticks); }
    TimeSpan operator-(DateTime earlier) const { return {mTicks - earlier.mTicks}; }

private:
    std::int64_t mTicks = 0;
};

}  // namespace engine
