/*
 * Reads insets from content, treating a single value as a list of one.
 */
#include "engine/ui/layout/insets.h"

#include "engine/content/fields.h"

namespace engine {

void Insets::Read(const Node& node, Reader& reader) {
    const std::span<const Node> sides = node.IsList() ? node.Items() : std::span(&node, 1);
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4) {
        return reader.Expected(node, "one number, [horizontal, vertical] or [left, bottom, right, top]");
    }
    std::size_t index = 0;
    // The index wraps round, so [10, 20] gives left and right 10, bottom and top 20.
    for (float* side : {&left, &bottom, &right, &top}) reader.Read(*side, sides[index++ % sides.size()]);
}

}  // namespace engine
