#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/enumeration.h"

// Making and reading texts. Nothing here depends on the locale.
namespace engine {

namespace detail {

using FormatArgument = std::variant<bool, char, std::int64_t, std::uint64_t, float, double, std::string>;

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::same_as<T, bool> || std::same_as<T, char> || std::floating_point<T>) {
        return value;
    } else if constexpr (std::signed_integral<T>) {
        return std::int64_t{value};
    } else if constexpr (std::unsigned_integral<T>) {
        return std::uint64_t{value};
    } else if constexpr (std::constructible_from<std::string, const T&>) {
        return std::string(value);
    } else if constexpr (std::is_enum_v<T>) {
        return EnumeratorsOf(value).NameOf(static_cast<int>(value));
    } else {
        return value.ToString();
    }
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

}  // namespace detail

// Fills "{}", "{0}", "{:02}" and the like with numbers, texts, paths, named enumerations and whatever has a ToString.
// For a float, "{}" is FloatText, and "{:.1f}" and "{0:0.0}" are FixedText ("{0:0}" rounds to a whole number). A
// pattern that does not fit its arguments is a Failure.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return detail::Format(pattern, {detail::ToFormatArgument(arguments)...});
}

// At most 7 significant digits (15 for a double), without trailing zeros.
std::string FloatText(float value);
std::string FloatText(double value);
// Exactly so many decimals. Halves round away from zero, and nothing reads "-0".
std::string FixedText(float value, int decimals);
std::string FixedText(double value, int decimals);
// As FixedText, without trailing zeros: "2.5", "3".
std::string ShortFixedText(float value, int maxDecimals);

// A number in a pattern that content writes: "0" rounds it to a whole number, "0.0" to one decimal and so on, and an
// empty pattern is FloatText. Any other pattern is a Failure, so content checks it first with IsNumberPattern.
std::string NumberText(float value, std::string_view pattern);
bool IsNumberPattern(std::string_view pattern);

// The whole text must be one finite number in range; a sign and surrounding white space are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);
// Only ASCII letters change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace engine
