/*
 * Paints the floor shadow of standing meshes into one alpha texture and lays it out as quads. The
 * constructor first projects the casters' bounds to size the texture, then stamps their triangles
 * into two masks, one along the sun and one straight down. The masks are blurred and merged into
 * one darkness map, from which CoverWithQuads makes quads for the tiles that hold any shadow. Draw
 * then only submits those quads.
 */
#include "engine/render/ground_shadow.h"

#include <array>

#include "engine/render/lighting.h"
#include "engine/render/raster.h"

namespace engine {
namespace {

using Mask = std::vector<std::uint8_t>;
using Triangle = std::array<Vector3, 3>;

constexpr float TEXELS_PER_UNIT = 1.5f;
constexpr float MAX_TEXELS = 1536.f;  // along a side
// At 1.5 texels a unit the wider blur reaches 4 texels, or about 2.7 units, which stays inside
// this.
constexpr float MARGIN = 6.f;         // world units that the blur may spread
constexpr float FLOOR_THICKNESS = 0.5f;
constexpr int CAST_BLUR = 1;  // texels
constexpr int FOOT_BLUR = 4;
constexpr float CAST_DARKNESS = 0.66f;
constexpr float FOOT_DARKNESS = 0.75f;
constexpr int TILE = 12;  // texels

std::vector<Triangle> StandingTriangles(const Mesh& mesh, const Matrix& placement) {
    std::vector<Triangle> triangles;
    const Mesh::Indices indices = mesh.AllTriangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Triangle triangle;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            triangle[corner] = Vector3(placement * Vector4(mesh.Vertices()[indices[i + corner]].position, 1.f));
        }
        // One corner above the thickness is enough to keep a triangle. Those wholly below it are
        // the mesh's own floor, which would otherwise darken itself.
        if (std::max({triangle[0].y, triangle[1].y, triangle[2].y}) > FLOOR_THICKNESS) triangles.push_back(triangle);
    }
    return triangles;
}

Vector3 OnFloor(const Vector3& point, const Vector3& direction) {
    const Vector3 hit = point - direction * (std::max(point.y, 0.f) / direction.y);
    return {hit.x, SHADOW_HEIGHT, hit.z};
}

// A box blur along the rows that writes columns, so that calling it twice blurs both ways.
Mask BlurredAndTransposed(const Mask& mask, int width, int height, int radius) {
    Mask result(mask.size());
    // The reciprocal of the window's width in 16-bit fixed point, which replaces a division per
    // texel. It rounds down: for radius 1 it is 21845, and three texels of 255 give 254.
    const int share = (1 << 16) / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = &mask[y * width];
        int sum = 0;
        // Starting before the row fills the window by the time x reaches 0. Texels beyond either
        // end count as 0, so shadows fade towards the edge of the mask.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) result[x * height + y] = static_cast<std::uint8_t>(sum * share >> 16);
        }
    }
    return result;
}

// The first pass leaves the mask transposed, so the second takes the sizes swapped and turns it
// back.
Mask Blurred(const Mask& mask, glm::ivec2 size, int radius) {
    return BlurredAndTransposed(BlurredAndTransposed(mask, size.x, size.y, radius), size.y, size.x, radius);
}

// Texels are set to 255, not added to, so triangles that overlap leave the same mark as one.
void Stamp(Mask& mask, glm::ivec2 size, const Bounds& bounds, const Triangle& triangle, const Vector3& direction) {
    const Vector3 extent = bounds.Size();
    const auto texel = [&](int corner) {
        const Vector3 offset = OnFloor(triangle[corner], direction) - bounds.min;
        return Vector2(offset.x / extent.x, offset.z / extent.z) * Vector2(size);
    };
    Rasterize(texel(0), texel(1), texel(2), size.x, size.y, [&](int x, int y, Vector3) { mask[y * size.x + x] = 255; });
}

}  // namespace

GroundShadow::GroundShadow(std::span<const Caster> casters) {
    const Vector3 sun = Lighting{}.sunDirection;
    for (const Caster& caster : casters) {
        const Bounds bounds = caster.mesh->LocalBounds().Transformed(caster.placement);
        if (bounds.IsEmpty() || bounds.max.y <= FLOOR_THICKNESS) continue;
        // Two opposite top corners are enough. Lower points of the box are shifted less by the
        // sun, so they land between the downward and the slanted projection.
        for (const Vector3& corner : {WithY(bounds.min, bounds.max.y), bounds.max}) {
            for (const Vector3& direction : {sun, DOWN}) {
                mBounds.Include(Bounds::Around(OnFloor(corner, direction), Vector3(2.f, 0.f, 2.f) * MARGIN));
            }
        }
    }
    // With nothing standing there is no texture and no quads, and Draw does nothing.
    if (mBounds.IsEmpty()) return;
    // A side of 100 units gets 150 texels. Beyond 1024 units the cap applies and each texel covers
    // more floor instead.
    const glm::ivec2 size(glm::min(Vector2(mBounds.Size().x, mBounds.Size().z) * TEXELS_PER_UNIT, MAX_TEXELS));

    Mask cast(size.x * size.y);
    Mask feet(cast.size());
    for (const Caster& caster : casters) {
        for (const Triangle& triangle : StandingTriangles(*caster.mesh, caster.placement)) {
            const Vector3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
            // Only the signs matter, so the normal is not normalised. The cast shadow takes the
            // faces turned to the sun, the foot shadow those that look up.
            if (glm::dot(normal, sun) < 0.f) Stamp(cast, size, mBounds, triangle, sun);
            if (normal.y > 0.f) Stamp(feet, size, mBounds, triangle, DOWN);
        }
    }
    cast = Blurred(cast, size, CAST_BLUR);
    feet = Blurred(feet, size, FOOT_BLUR);
    for (std::size_t i = 0; i < cast.size(); ++i) {
        // The two kinds of light left over are multiplied, so overlapping shadows deepen without
        // passing black. With both masks at 254, about 0.343 * 0.253 = 0.087 of the light remains
        // and 232 is stored.
        const float light = (1.f - cast[i] * (CAST_DARKNESS / 255.f)) * (1.f - feet[i] * (FOOT_DARKNESS / 255.f));
        cast[i] = static_cast<std::uint8_t>(255.f * (1.f - light));
    }
    mTexture.emplace(size.x, size.y, Texture::Format::Alpha);
    mTexture->Write(0, 0, size.x, size.y, cast);
    // Must come after the texture is made, whose size it reads.
    CoverWithQuads(cast);
}

void GroundShadow::Draw(DrawList& list) const {
    for (std::size_t i = 0; i < mQuads.size(); i += 4) {
        // The first and third vertex of a quad are its opposite corners, so they span its bounds.
        if (!list.CurrentView().Sees(Bounds{mQuads[i].position, mQuads[i + 2].position})) continue;
        list.AddQuads({.texture = &*mTexture, .order = SHADOW_ORDER}, std::span(mQuads).subspan(i, 4));
    }
}

// Whole tiles, never joined into strips: quads that met corner to edge would leave sparkling cracks.
void GroundShadow::CoverWithQuads(const std::vector<std::uint8_t>& darkness) {
    const glm::ivec2 size(mTexture->Width(), mTexture->Height());
    const auto isDark = [&](glm::ivec2 low, glm::ivec2 high) {
        for (int y = low.y; y < high.y; ++y) {
            const auto row = std::span(darkness).subspan(y * size.x + low.x, high.x - low.x);
            if (std::ranges::max(row) > 0) return true;
        }
        return false;
    };
    for (int y = 0; y < size.y; y += TILE) {
        for (int x = 0; x < size.x; x += TILE) {
            // The last tile of a row or column is cut at the texture's edge: at 150 texels it runs
            // from 144 to 150.
            const glm::ivec2 high = glm::min(glm::ivec2(x, y) + TILE, size);
            if (!isDark({x, y}, high)) continue;
            // The corners go round the tile, low corner first and high corner third, as Draw
            // expects.
            for (const Vector2& texel : {Vector2(x, y), Vector2(x, high.y), Vector2(high), Vector2(high.x, y)}) {
                const Vector2 uv = texel / Vector2(size);
                mQuads.push_back({mBounds.min + mBounds.Size() * Vector3(uv.x, 0.f, uv.y), uv, Pack(SHADOW_COLOR)});
            }
        }
    }
}

}  // namespace engine
