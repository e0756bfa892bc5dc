/*
 * Turns numbers into text and text into numbers. Each float or double is first cut to the digits
 * its type can vouch for, 7 or 15, so that the tail of its binary form never shows; the fixed
 * forms then round those digits, halves away from zero. Format wraps its floating arguments in
 * Real, whose formatter applies the same two routines. All reading goes through one strict parser,
 * which the rounding uses too, to turn its own digits back into a number.
 */
#include <fmt/args.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/base/failure.h"
#include "engine/base/text.h"

namespace engine {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

// Gives nothing unless the whole trimmed text is one finite number in range: empty text, "7.0" as
// an int, "1e39" as a float and "inf" all fail.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    // from_chars takes a minus but no plus, so a leading plus is stepped over. "+-5" keeps its
    // plus and fails, where skipping it would read -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    const auto [stop, error] = std::from_chars(trimmed.data() + hasPlus, end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string SignificantText(double value, int digits) {
    // Zero is handled apart because a negative zero would come out as "-0". Large values turn to
    // exponents: at 7 digits 1234567 stays as it is, and 10000000 gives "1e+07".
    return value == 0. ? "0" : fmt::format("{:.{}g}", value, digits);
}

// Rounds the number as it reads, not as it is stored: 2.35f lies just below 2.35, and must still give 2.4.
std::string RoundedText(double value, int digits, int decimals) {
    const double scale = std::pow(10., decimals);
    // Infinity and NaN are refused by Parse, so the fallback carries them through unchanged.
    const double shown = Parse<double>(SignificantText(value, digits)).value_or(value);
    // The product needs cleaning as well: 1.005 * 100 is stored as 100.49999999999999, which 15
    // digits read as 100.5, so that two decimals give 1.01 and not 1.00.
    const double scaled = Parse<double>(SignificantText(shown * scale, DOUBLE_DIGITS)).value_or(value);
    const double rounded = std::round(scaled) / scale;
    // Rounding -0.04 to one decimal leaves a negative zero, which would print as "-0.0".
    return fmt::format("{:.{}f}", rounded == 0. ? 0. : rounded, decimals);
}

// The decimals that a pattern of zeros asks for ("0" none, "0.00" two), or nothing for any other pattern.
std::optional<int> DecimalsOfZeros(std::string_view pattern) {
    if (!pattern.starts_with('0')) return std::nullopt;
    if (pattern == "0") return 0;
    // "0." has a point but no decimals, and is refused here, as is "00".
    if (!pattern.starts_with("0.") || pattern.size() < 3) return std::nullopt;
    const std::string_view decimals = pattern.substr(2);
    if (decimals.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
    return static_cast<int>(decimals.size());
}

// A float or a double on its way through fmt, which would round it by other rules than ours.
struct Real {
    double value;
    int digits;
};

}  // namespace
}  // namespace engine

// "{}", "{:.Nf}" and the zeros of "{:0}" or "{:0.0}" follow our rules; any other form is left to fmt.
template <>
struct fmt::formatter<engine::Real> : fmt::formatter<double> {
    bool isPlain = false;
    std::optional<int> decimals;

    auto parse(format_parse_context& context) {
        std::string_view form(context.begin(), context.end());
        form = form.substr(0, form.find('}'));
        isPlain = form.empty();
        if (const auto zeros = engine::DecimalsOfZeros(form)) {
            decimals = zeros;
            // fmt expects the position of the closing brace. Its own parser is passed by, since it
            // reads a leading 0 as a flag for padding.
            return context.begin() + form.size();
        }
        // ".2f" yields 2. fmt still parses the form below, so a malformed one such as ".f" is
        // reported there.
        if (form.starts_with('.') && form.ends_with('f')) decimals = engine::ParseInt(form.substr(1, form.size() - 2));
        return formatter<double>::parse(context);
    }

    auto format(engine::Real real, format_context& context) const {
        if (!isPlain && !decimals) return formatter<double>::format(real.value, context);
        return fmt::format_to(context.out(), "{}",
                              decimals ? engine::RoundedText(real.value, real.digits, *decimals)
                                       : engine::SignificantText(real.value, real.digits));
    }
};

namespace engine {

std::string detail::Format(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    const auto add = [&]<class T>(const T& value) {
        if constexpr (std::floating_point<T>) {
            // Floats are told from doubles here, as the digits to show can't be known once both
            // are a double.
            store.push_back(Real{static_cast<double>(value), std::same_as<T, float> ? FLOAT_DIGITS : DOUBLE_DIGITS});
        } else {
            store.push_back(value);
        }
    };
    for (const FormatArgument& argument : arguments) std::visit(add, argument);
    try {
        return fmt::vformat(pattern, store);
    } catch (const fmt::format_error& error) {
        Fail(fmt::format("cannot format \"{}\": {}", pattern, error.what()));
    }
}

std::string FloatText(float value) {
    return SignificantText(static_cast<double>(value), FLOAT_DIGITS);
}

std::string FloatText(double value) {
    return SignificantText(value, DOUBLE_DIGITS);
}

std::string FixedText(float value, int decimals) {
    return RoundedText(static_cast<double>(value), FLOAT_DIGITS, decimals);
}

std::string FixedText(double value, int decimals) {
    return RoundedText(value, DOUBLE_DIGITS, decimals);
}

std::string ShortFixedText(float value, int maxDecimals) {
    std::string text = FixedText(value, maxDecimals);
    // Without a point the zeros belong to the number: "100" must not become "1".
    if (!Contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    // "2.50" has become "2.5" by now, but "3.00" has become "3." and still has to lose its point.
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// Accepts exactly the patterns that NumberText can use without failing.
bool IsNumberPattern(std::string_view pattern) {
    return pattern.empty() || DecimalsOfZeros(pattern).has_value();
}

std::string NumberText(float value, std::string_view pattern) {
    if (pattern.empty()) return FloatText(value);
    const auto decimals = DecimalsOfZeros(pattern);
    if (!decimals)
        Fail(fmt::format("\"{}\" is not a number pattern: write \"0\", \"0.0\" and so on, or nothing", pattern));
    return FixedText(value, *decimals);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

}  // namespace engine
