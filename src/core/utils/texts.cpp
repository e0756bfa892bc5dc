/*
 * Turns amounts, description values, seconds, map indexes and star counts into what the player
 * reads or sees. The three time formats share Countdown, which clamps and splits the seconds, so
 * they need no range checks of their own. Nothing here keeps state: the result depends on the
 * arguments alone, and the functions can be called in any order.
 */
#include "core/utils/texts.h"

#include <algorithm>
#include <array>

#include "engine/base/scalar.h"
#include "engine/base/text.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

constexpr int THOUSAND = 1'000;
constexpr int MILLION = 1'000'000;

// A time that has run out, or that a clock moved back makes negative, reads as zero, and one too long for an integer
// reads as the longest that fits: a countdown never shows a minus sign or a wrapped figure.
struct Countdown {
    explicit Countdown(double totalSeconds) {
        const int whole = std::max(0, engine::ToInt(totalSeconds));
        // 3,725 seconds become 1 hour, 62 % 60 = 2 minutes and 5 seconds. The hours do not wrap at
        // 24, since a format that shows days takes them out of the hours itself.
        hours = whole / 3'600;
        minutes = whole / 60 % 60;
        seconds = whole % 60;
    }

    int hours;
    int minutes;
    int seconds;
};

// The lesser unit is left out when it is zero.
std::string TwoUnits(int greater, char greaterUnit, int lesser, char lesserUnit) {
    const std::string text = engine::Format("{:02}{} ", greater, greaterUnit);
    // The greater unit brings its own trailing space, which is why nothing is put between the two
    // parts.
    return lesser == 0 ? text : text + engine::Format("{:02}{}", lesser, lesserUnit);
}

std::string PlaceholderText(std::string_view content, std::string_view symbol, float value) {
    const std::size_t at = content.find(symbol);
    // Just the first occurrence of the symbol is examined, and the "%" must follow it directly. In
    // "&1% damage" a value of 0.15 is therefore written as 15.
    const bool isPercentage = at != std::string_view::npos && content.substr(at + symbol.size()).starts_with('%');
    return engine::FixedText(isPercentage ? value * 100.f : value, 0);
}

}  // namespace

std::string ConvertAmountIntoStringHasSeparatorCharacter(int amount, std::string_view separator) {
    if (amount < THOUSAND) return std::to_string(amount);
    const std::string leading = ConvertAmountIntoStringHasSeparatorCharacter(amount / THOUSAND, separator);
    // The recursion groups what stands above the last three digits: 1,234,567 goes through 1,234
    // to 1, and the groups are appended on the way back. The padding keeps inner zeros, so 1,005
    // does not turn into "1,5".
    return engine::Format("{}{}{:03}", leading, separator, amount % THOUSAND);
}

std::string GetValueShowInUI(int value) {
    if (value >= MILLION) return engine::Format("{}M", value / MILLION);
    // Four-digit amounts stay exact and shortening starts at 10,000: 12,999 gives "12K", and
    // 999,999 still gives "999K".
    if (value >= 10 * THOUSAND) return engine::Format("{}K", value / THOUSAND);
    return std::to_string(value);
}

std::string GetContentShowInUI(std::string_view content, float value1, float value2, std::string_view symbol1,
                               std::string_view symbol2) {
    const std::string first = (value1 > 0.f ? "+" : "") + PlaceholderText(content, symbol1, value1);
    const std::string second = PlaceholderText(content, symbol2, value2);
    // Both numbers were worked out from the untouched content above, because the symbols that mark
    // where to look for a "%" are gone after these replacements.
    return engine::Replace(engine::Replace(content, symbol1, first), symbol2, second);
}

std::string ConvertTextFormatForTime(double seconds, const std::string& prefix) {
    const Countdown time(seconds);
    const std::string hours = time.hours > 0 ? engine::Format("{:02}:", time.hours) : "";
    return prefix + hours + engine::Format("{:02}:{:02}", time.minutes, time.seconds);
}

std::string ConvertTextFormatForTime_Type_2(double seconds, bool isUpperCase, const std::string& prefix) {
    const Countdown time(seconds);
    const std::string text = time.hours > 0 ? TwoUnits(time.hours, 'H', time.minutes, 'M')
                                            : engine::Format("{:02}M  {:02}S", time.minutes, time.seconds);
    // The prefix is joined after the lowering, so it keeps the case the caller gave it.
    return prefix + (isUpperCase ? text : engine::ToLower(text));
}

std::string ConvertTextFormatForTime_Type_3(double seconds, const std::string& prefix) {
    constexpr int HOURS_PER_DAY = 24;
    const Countdown time(seconds);
    const int days = time.hours / HOURS_PER_DAY;
    // 97,200 seconds are 27 hours, which gives 1 day and 27 % 24 = 3 hours: "01D 03H".
    if (days > 0) return prefix + TwoUnits(days, 'D', time.hours % HOURS_PER_DAY, 'H');
    if (time.hours > 0) return prefix + TwoUnits(time.hours, 'H', time.minutes, 'M');
    return prefix + engine::Format("{:02}M {:02}S", time.minutes, time.seconds);
}

std::string GetMapName(int map) {
    constexpr std::array NAMES{"DESERT", "JAPAN", "ITALIA", "FOREST", "FATORY"};
    // Map indexes start at zero, and any index outside the table gets the fallback name instead of
    // reading past the array.
    return map >= 0 && map < std::ssize(NAMES) ? NAMES[map] : "UNKNOW";
}

engine::Color GetColorBasedOnRarity(int stars) {
    switch (stars) {
        case 2:
            return engine::Color::FromBytes(85, 195, 23);
        case 3:
            return engine::Color::FromBytes(19, 222, 233);
        case 4:
            return engine::Color::FromBytes(255, 18, 231);
        case 5:
            return engine::Color::FromBytes(255, 142, 0);
        default:
            // One star gets this grey, and so does any count outside 2 to 5.
            return engine::Color::FromBytes(183, 183, 183);
    }
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
