/*
 * Turns layer names into indices and masks by looking them up in the content's list.
 */
#include "engine/scene/layer.h"

#include "engine/base/failure.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace engine {

Layer Layer::Named(std::string_view name) {
    const std::optional<Layer> layer = CurrentContent().NamedLayer(name);
    if (!layer) Fail("layers.yaml has no layer '" + std::string(name) + "'");
    return *layer;
}

void Layer::Read(const Node& node, Reader& reader) {
    const std::optional<Layer> layer = reader.Source() ? reader.Source()->NamedLayer(node.Text()) : std::nullopt;
    if (!layer) return reader.Expected(node, "a layer from layers.yaml");
    *this = *layer;
}

void LayerMask::Read(const Node& node, Reader& reader) {
    *this = node.Text() == "all" ? All() : LayerMask{};
    // Only `all` has set bits by now. Anything else starts empty, and an empty list leaves it so.
    if (bits != 0) return;
    // A single name is read as a list of one. Layers 2 and 5 together give 4 + 32 = 36.
    for (const Node& name : node.IsList() ? node.Items() : std::span(&node, 1)) {
        Layer layer;
        layer.Read(name, reader);
        bits |= Of(layer).bits;
    }
}

}  // namespace engine
