/*
 * Turns tagged UTF-8 text into symbols, or strips the tags from it. Both public functions walk the
 * text from the front and ask ReadTag at each step whether a tag starts there; if not, they take a
 * single character or byte and go on behind it. A malformed or unknown tag thus comes out as the
 * text it is written in.
 */
#include "engine/ui/lettering/rich_text.h"

#include <algorithm>
#include <bit>

#include "engine/base/text.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Color::WHITE}, {"black", Color::BLACK}, {"grey", Color::GRAY},     {"red", Color::RED},
    {"green", Color::GREEN}, {"blue", Color::BLUE},   {"yellow", Color::YELLOW}, {"orange", {1.f, 0.5f, 0.f}},
};

struct Tag {
    enum class Kind { OpenColor, CloseColor, Sprite };

    Kind kind;
    std::size_t length;
    Color color;
    std::string sprite;
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == text) return color;
    }
    return Color::FromHex(text);
}

// The tag with which `text` starts.
std::optional<Tag> ReadTag(std::string_view text) {
    if (!text.starts_with('<') || text.find('>') == text.npos) return std::nullopt;
    const std::size_t length = text.find('>') + 1;
    const std::string_view inside = text.substr(1, length - 2);
    if (inside == "/color") return Tag{Tag::Kind::CloseColor, length};

    const std::size_t equals = inside.find('=');
    if (equals == inside.npos) return std::nullopt;
    const std::string_view name = inside.substr(0, equals);
    const std::string value = Replace(inside.substr(equals + 1), "\"", "");
    // An empty name is refused because Symbol::IsSprite tells sprites from characters by a name
    // that is not empty.
    if ((name == "sprite" || name == "sprite name") && !value.empty()) return Tag{Tag::Kind::Sprite, length, {}, value};
    if (const std::optional<Color> color = ParseColor(value); color && name == "color") {
        return Tag{Tag::Kind::OpenColor, length, *color};
    }
    return std::nullopt;
}

// Needs a text that is not empty. The leading ones of the first byte give the sequence's length:
// none for ASCII, two for C3 A9, whose payload 3 and 29 hex join to E9, the letter é. The clamp
// takes a stray byte as one character and keeps a sequence cut off by the end of the text from
// being read past it.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    const std::size_t length = std::clamp<std::size_t>(leadingOnes, 1, text.size());
    char32_t character = lead & (0x7Fu >> leadingOnes);
    for (std::size_t i = 1; i < length; ++i) character = character << 6 | (text[i] & 0x3Fu);
    text.remove_prefix(length);
    return character;
}

}  // namespace

std::vector<Symbol> ParseRichText(std::string_view text) {
    std::vector<Symbol> symbols;
    std::vector<Color> colors;
    while (!text.empty()) {
        const std::optional<Tag> tag = ReadTag(text);
        if (!tag) {
            // Open colours form a stack: in <color=red>a<color=blue>b</color>c, the a and c are
            // red and the b is blue. Without an open tag the symbol has no colour.
            symbols.push_back({TakeCharacter(text), {}, colors.empty() ? std::optional<Color>() : colors.back()});
            continue;
        }
        text.remove_prefix(tag->length);
        if (tag->kind == Tag::Kind::Sprite) symbols.push_back({.sprite = tag->sprite});
        if (tag->kind == Tag::Kind::OpenColor) colors.push_back(tag->color);
        if (tag->kind == Tag::Kind::CloseColor && !colors.empty()) colors.pop_back();
    }
    return symbols;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const std::optional<Tag> tag = ReadTag(text);
        // Going byte by byte does not split characters, since no byte of a longer UTF-8 sequence
        // equals '<'.
        if (!tag) plain += text.front();
        text.remove_prefix(tag ? tag->length : 1);
    }
    return plain;
}

}  // namespace engine
