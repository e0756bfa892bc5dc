/*
 * Reads an anchor from content, either as two or four fractions or as one of the names in the
 * table. Numbers are tried first, and what fits neither form is reported.
 */
#include "engine/ui/layout/anchor.h"

#include "engine/content/fields.h"

namespace engine {
namespace {

// Each entry holds its low corner, then its high one. Equal values on an axis pin it, different
// ones stretch it: stretchTop spans x from 0 to 1 at y = 1.
constexpr std::pair<std::string_view, Anchor> NAMED_ANCHORS[] = {
    {"topLeft", Anchor::Point(0.f, 1.f)},        {"top", Anchor::Point(0.5f, 1.f)},
    {"topRight", Anchor::Point(1.f, 1.f)},       {"left", Anchor::Point(0.f, 0.5f)},
    {"center", Anchor::Point(0.5f, 0.5f)},       {"right", Anchor::Point(1.f, 0.5f)},
    {"bottomLeft", Anchor::Point(0.f, 0.f)},     {"bottom", Anchor::Point(0.5f, 0.f)},
    {"bottomRight", Anchor::Point(1.f, 0.f)},    {"stretch", Anchor::Stretch()},
    {"stretchTop", {{0.f, 1.f}, {1.f, 1.f}}},    {"stretchX", {{0.f, 0.5f}, {1.f, 0.5f}}},
    {"stretchBottom", {{0.f, 0.f}, {1.f, 0.f}}}, {"stretchLeft", {{0.f, 0.f}, {0.f, 1.f}}},
    {"stretchY", {{0.5f, 0.f}, {0.5f, 1.f}}},    {"stretchRight", {{1.f, 0.f}, {1.f, 1.f}}},
};

}  // namespace

void Anchor::Read(const Node& node, Reader& reader) {
    const std::span<const Node> numbers = node.Items();
    if (numbers.size() == 2 || numbers.size() == 4) {
        std::size_t index = 0;
        // Two numbers serve both corners: [0.5, 1] gives min and max (0.5, 1), a point.
        for (float* side : {&min.x, &min.y, &max.x, &max.y}) reader.Read(*side, numbers[index++ % numbers.size()]);
        return;
    }
    for (const auto& [name, anchor] : NAMED_ANCHORS) {
        if (name != node.Text()) continue;
        *this = anchor;
        return;
    }
    // The anchor keeps the value that it had.
    reader.Expected(node, "a place such as center, top, bottomLeft, stretch or stretchTop, or a list of fractions");
}

}  // namespace engine
