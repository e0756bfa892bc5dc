#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

// The shadow that a motionless mesh throws on the floor, and the darkness gathered round its feet. It is painted
// once, so a frame pays only for the patches of floor that it covers.
class GroundShadow {
public:
    struct Caster {
        const Mesh* mesh;
        Matrix placement;
    };

    // Where the shadows of several overlap, they are no darker than one.
    explicit GroundShadow(std::span<const Caster> casters);
    GroundShadow(const Mesh& mesh, const Matrix& placement) : GroundShadow(std::array{Caster{&mesh, placement}}) {}

    void Draw(DrawList& list) const;

private:
    void CoverWithQuads(const std::vector<std::uint8_t>& darkness);

    Bounds mBounds;  // of the texture, on the floor
    std::optional<Texture> mTexture;
    std::vector<FlatVertex> mQuads;
};

}  // namespace engine
