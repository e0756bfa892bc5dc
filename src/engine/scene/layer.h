#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class Node;
class Reader;

// One of the layers that content/layers.yaml names. Cameras, casts and collisions choose objects by layer.
struct Layer {
    static constexpr std::size_t COUNT = 32;

    int index = 0;

    // Fails the run for a name that the content does not list.
    static Layer Named(std::string_view name);

    void Read(const Node& node, Reader& reader);
    bool operator==(const Layer&) const = default;
};

// A set of layers. Content writes a list of names, one name, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }

    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }

    void Read(const Node& node, Reader& reader);
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
