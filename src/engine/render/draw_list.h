#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/look.h"
#include "engine/render/view.h"

namespace engine {

class Mesh;

// One sub-mesh with one look. The mesh must outlive the frame.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    Look look;

    bool operator==(const MeshDraw&) const = default;
};

// Everything that one camera, or the overlay, draws in a frame. Drawables add to it; it needs no GPU. What one
// drawable adds with the same order is drawn in the sequence in which it was added.
class DrawList {
public:
    // A draw: either a mesh or a run of `FlatIndices`.
    struct Item {
        MeshDraw mesh;
        Paint paint;
        std::uint32_t first = 0;  // into `Poses` or `FlatIndices`
        std::uint32_t count = 0;
        float depth = 0.f;

        bool operator==(const Item&) const = default;
    };

    // Empties the list, keeping its memory.
    void Begin(const View& view);
    const View& CurrentView() const { return mView; }

    // What is added from now on is sorted as if it lay here. Set to each drawable's position before it draws.
    void SetSortPoint(const Vector3& position);

    // `pose` holds the local-to-world matrix of each bone; a rigid mesh has one.
    void AddMesh(const MeshDraw& draw, std::span<const Matrix> pose);
    void AddMesh(const MeshDraw& draw, const Matrix& placement) { AddMesh(draw, {&placement, 1}); }

    // `indices` count from the first of `vertices`.
    void AddTriangles(const Paint& paint, std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    // Four vertices a quad, in order round its edge.
    void AddQuads(const Paint& paint, std::span<const FlatVertex> vertices);
    // A soft shadow on the floor below `position`, fainter the higher that is.
    void AddShadow(const Vector3& position, float radius);

    // Puts the items in drawing order and joins neighbours that have equal paints.
    void Finish();
    const std::vector<Item>& Items() const { return mItems; }
    const std::vector<Matrix>& Poses() const { return mPoses; }
    const std::vector<FlatVertex>& FlatVertices() const { return mVertices; }
    const std::vector<std::uint32_t>& FlatIndices() const { return mIndices; }

private:
    void AddRun(const Paint& paint, std::span<const FlatVertex> vertices, std::size_t firstIndex);
    void JoinRuns();

    View mView;
    float mDepth = 0.f;
    std::vector<Item> mItems;
    std::vector<Matrix> mPoses;
    std::vector<FlatVertex> mVertices;
    std::vector<std::uint32_t> mIndices;
    std::vector<std::uint32_t> mSortedIndices;
};

// Shadows lie just above the floor, under everything else that is see-through.
constexpr int SHADOW_ORDER = -1000;
constexpr float SHADOW_HEIGHT = 0.25f;
constexpr Color SHADOW_COLOR{0.22f, 0.08f, 0.22f, 0.4f};

}  // namespace engine
