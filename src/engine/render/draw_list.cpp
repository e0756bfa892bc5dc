/*
 * Gathers one view's draws in main memory and puts them in order for drawing. Begin comes first,
 * then SetSortPoint and the Add methods for each drawable, and Finish last. A mesh item points
 * into the poses and a flat item into the indices, which in turn point into the vertices. Finish
 * reorders the items and rewrites the indices, while poses and vertices stay where they were
 * added.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/render/lighting.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float SHADOW_HALVED_AT = 60.f;  // the height at which a shadow is half as dark
constexpr float SHADOW_STRETCH = 1.45f;   // away from the sun, as the scenery's shadows fall

// Alpha is full out to half the radius and fades to 0 at the rim. Each pixel is measured at its
// centre, on a scale from -1 to 1, so the corners lie beyond the rim and stay clear.
Texture SoftDisc() {
    constexpr int SIZE = 64;
    constexpr float SOLID_SHARE = 0.5f;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < SIZE * SIZE; ++i) {
        const float away = glm::length((Vector2(i % SIZE, i / SIZE) + 0.5f) * (2.f / SIZE) - 1.f);
        bytes.push_back(static_cast<std::uint8_t>(255.f * (1.f - glm::smoothstep(SOLID_SHARE, 1.f, away))));
    }
    Texture texture(SIZE, SIZE, Texture::Format::Alpha);
    texture.Write(0, 0, SIZE, SIZE, bytes);
    return texture;
}

// Opaque meshes go from near to far, so that hidden pixels are never shaded; the rest has to go from far to near.
std::tuple<bool, int, float> SortKey(const DrawList::Item& item) {
    if (!item.mesh.mesh) return {true, item.paint.order, -item.depth};
    const Look& look = item.mesh.look;
    return {!look.IsOpaque(), look.order, look.IsOpaque() ? item.depth : -item.depth};
}

}  // namespace

void DrawList::Begin(const View& view) {
    mView = view;
    mDepth = 0.f;
    mItems.clear();
    mPoses.clear();
    mVertices.clear();
    mIndices.clear();
}

void DrawList::SetSortPoint(const Vector3& position) {
    // Depth is measured along the view direction, not straight to the camera. In an overlay it is
    // 0 for everything, which leaves order and sequence to decide.
    mDepth = mView.IsOverlay() ? 0.f : glm::dot(position - mView.position, mView.forward);
}

void DrawList::AddMesh(const MeshDraw& draw, std::span<const Matrix> pose) {
    mItems.push_back({.mesh = draw,
                      .first = static_cast<std::uint32_t>(mPoses.size()),
                      .count = static_cast<std::uint32_t>(pose.size()),
                      .depth = mDepth});
    mPoses.insert(mPoses.end(), pose.begin(), pose.end());
}

void DrawList::AddTriangles(const Paint& paint, std::span<const FlatVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    const std::size_t firstIndex = mIndices.size();
    // Shifts each index past the vertices already stored: with 8 there, index 2 becomes 10. This
    // must happen before AddRun appends the new vertices.
    for (const std::uint32_t index : indices) mIndices.push_back(static_cast<std::uint32_t>(mVertices.size()) + index);
    AddRun(paint, vertices, firstIndex);
}

void DrawList::AddQuads(const Paint& paint, std::span<const FlatVertex> vertices) {
    const std::size_t firstIndex = mIndices.size();
    // Splits corners 0 1 2 3 into the triangles 0 1 2 and 0 2 3. Fewer than four vertices at the
    // end make no triangle.
    for (std::size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        const auto corner = static_cast<std::uint32_t>(mVertices.size() + i);
        mIndices.insert(mIndices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    AddRun(paint, vertices, firstIndex);
}

void DrawList::AddShadow(const Vector3& position, float radius) {
    static const Texture disc = SoftDisc();
    static const Vector3 fromSun = Normalized(WithY(Lighting{}.sunDirection, 0.f));
    const Vector3 along = fromSun * (radius * SHADOW_STRETCH);
    const Vector3 across = Cross(UP, fromSun) * radius;
    // Moves the stretched disc so that its end towards the sun stays one radius from the position.
    // For radius 10 the half length is 14.5 and the shift 4.5, so the shadow reaches from -10 to
    // 19.
    const Vector3 center = WithY(position, SHADOW_HEIGHT) + along - fromSun * radius;
    if (position.y < -radius || !mView.Sees(center, radius * SHADOW_STRETCH)) return;

    // At height 60 the factor is 0.5, at 180 it is 0.25. Below the floor it stays 1, until the
    // object is more than a radius down and casts no shadow.
    const float strength = SHADOW_HALVED_AT / (SHADOW_HALVED_AT + std::max(position.y, 0.f));
    const PackedColor color = Pack(SHADOW_COLOR.WithAlpha(SHADOW_COLOR.a * strength));
    const auto corner = [&](float u, float v) {
        return FlatVertex{center + along * (u * 2.f - 1.f) + across * (v * 2.f - 1.f), {u, v}, color};
    };
    AddQuads({.texture = &disc, .order = SHADOW_ORDER + 1},
             std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

void DrawList::Finish() {
    // The sort must come first, as JoinRuns compares only neighbours, and it must be stable to
    // keep the sequence of equal keys.
    std::ranges::stable_sort(mItems, {}, SortKey);
    JoinRuns();
}

void DrawList::AddRun(const Paint& paint, std::span<const FlatVertex> vertices, std::size_t firstIndex) {
    const auto count = static_cast<std::uint32_t>(mIndices.size() - firstIndex);
    if (count == 0) return;
    mVertices.insert(mVertices.end(), vertices.begin(), vertices.end());

    Item* last = mItems.empty() ? nullptr : &mItems.back();
    // If the last item is a flat run, its indices end exactly where the new ones begin, so raising
    // its count is enough. The depth must match too, because the item is still to be sorted by it.
    if (last && !last->mesh.mesh && last->depth == mDepth && last->paint == paint) {
        last->count += count;
        return;
    }
    mItems.push_back(
        {.paint = paint, .first = static_cast<std::uint32_t>(firstIndex), .count = count, .depth = mDepth});
}

void DrawList::JoinRuns() {
    mSortedIndices.clear();
    std::size_t kept = 0;
    // Copies the runs' indices in drawing order, so that neighbours become contiguous and can
    // merge even if they were added far apart or at different depths. Items are compacted in
    // place: kept never passes the item being read, so none is overwritten before its turn.
    for (Item item : mItems) {
        if (!item.mesh.mesh) {
            const auto run = std::span(mIndices).subspan(item.first, item.count);
            item.first = static_cast<std::uint32_t>(mSortedIndices.size());
            mSortedIndices.insert(mSortedIndices.end(), run.begin(), run.end());
            item.paint.order = 0;  // it has done its work, and must not keep equal paints apart

            Item* last = kept == 0 ? nullptr : &mItems[kept - 1];
            if (last && !last->mesh.mesh && last->paint == item.paint) {
                last->count += item.count;
                continue;
            }
        }
        mItems[kept++] = item;
    }
    mItems.resize(kept);
    // Swapping instead of copying lets both buffers keep their memory for the next frame.
    mIndices.swap(mSortedIndices);
}

}  // namespace engine
