/*
 * Splits, joins, trims and rewrites text, returning new strings and leaving the input as it was.
 * Searches work on views that shrink from the front, so only the pieces kept are copied.
 */
#include "engine/base/text.h"

#include <fmt/format.h>

namespace engine {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Whatever follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes after each match and never looks at inserted text, so replacing "a" with
    // "aa" ends. An empty `from` would match forever without advancing, so it leaves the text
    // unchanged.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        // The bytes of multi-byte UTF-8 letters lie outside this range and pass through intact.
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return result;
}

}  // namespace engine
