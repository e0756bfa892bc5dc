/*
 * Keeps moments as ticks since the first day of year 1 and leaves the calendar rules to the date
 * library. The ways of making a moment end in FromTicks, whose clamp is what stops arithmetic at
 * the ends of the range. Text goes through Parse, which checks its shape, and then FromCalendar,
 * which checks its values.
 */
#include "engine/base/date_time.h"

#include <date/date.h>

#include "engine/base/scalar.h"
#include "engine/base/text.h"

namespace engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;

constexpr date::sys_days FIRST_DAY = date::year(1) / 1 / 1;
constexpr date::sys_days LAST_DAY = date::year(9999) / 12 / 31;
constexpr std::int64_t TICKS_PER_DAY = Ticks(date::days(1)).count();
// The last tick of the last day, hence a whole day added and one tick taken off.
constexpr std::int64_t MAX_TICKS = Ticks(LAST_DAY - FIRST_DAY).count() + TICKS_PER_DAY - 1;
// A default sys_days is 1 January 1970.
constexpr std::int64_t UNIX_EPOCH_TICKS = Ticks(date::sys_days() - FIRST_DAY).count();

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return {Clamp(ToInt<std::int64_t>(std::round(seconds * TICKS_PER_SECOND)), -MAX_TICKS, MAX_TICKS)};
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime moment;
    moment.mTicks = Clamp(ticks, 0, MAX_TICKS);
    return moment;
}

DateTime DateTime::FromUnixTime(TimeSpan since1970) {
    return FromTicks(UNIX_EPOCH_TICKS) + since1970;
}

std::optional<DateTime> DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // Ranges are checked before the library sees the numbers, since it keeps a month and a day in
    // one byte each and 257 could pass for 1.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
    if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    const date::year_month_day calendarDay = date::year(year) / month / day;
    // Catches days that their month lacks, such as 30 February, or 29 February outside a leap
    // year.
    if (!calendarDay.ok()) return std::nullopt;

    const auto timeOfDay = std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
    // The qualified name is needed because the member function Ticks hides the alias here.
    return FromTicks(engine::Ticks(date::sys_days(calendarDay) - FIRST_DAY + timeOfDay).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Times arrive from servers, saves and command lines, so the shape is checked before any digit is read.
    constexpr std::string_view SHAPE = "0000-00-00T00:00:00";
    const std::string given = Trim(text);
    if (given.size() != SHAPE.size()) return std::nullopt;
    for (std::size_t i = 0; i < SHAPE.size(); ++i) {
        const bool fits = SHAPE[i] == '0' ? given[i] >= '0' && given[i] <= '9'
                                          : given[i] == SHAPE[i] || (SHAPE[i] == 'T' && given[i] == ' ');
        if (!fits) return std::nullopt;
    }
    // Relies on the loop above for digits only: in "2025-01-31T23:59:59", number(5, 2) reads "01"
    // as 0 * 10 + 1 = 1.
    const auto number = [&](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (given[i] - '0');
        return value;
    };
    return FromCalendar(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
}

DateTime DateTime::Date() const {
    // The remainder is the time of day, because tick 0 is a midnight and ticks are never negative.
    return FromTicks(mTicks - mTicks % TICKS_PER_DAY);
}

std::string DateTime::ToString() const {
    // Dividing down to whole seconds also keeps %T from printing a fraction.
    return date::format("%FT%T", FIRST_DAY + std::chrono::seconds(mTicks / TimeSpan::TICKS_PER_SECOND));
}

}  // namespace engine
