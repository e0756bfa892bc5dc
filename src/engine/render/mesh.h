#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/pixels.h"
#include "engine/render/revision.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    PackedColor color;
    std::uint8_t bone = 0;  // the one bone that carries it
    std::uint8_t glow = 0;  // 255 ignores the lights
};

// Triangles with vertex colours, in one or more sub-meshes that share the vertices. A front face runs clockwise;
// back faces are not drawn. It lives in memory and reaches the GPU when first drawn, and again after a change.
class Mesh {
public:
    static constexpr int MAX_BONES = 32;

    using Indices = std::vector<std::uint32_t>;

    const std::vector<MeshVertex>& Vertices() const { return mVertices; }
    const Bounds& LocalBounds() const { return mBounds; }

    int SubMeshCount() const { return static_cast<int>(mSubMeshes.size()); }
    const Indices& Triangles(int subMesh) const { return mSubMeshes[static_cast<std::size_t>(subMesh)]; }
    Indices AllTriangles() const;
    int TriangleCount() const;
    // Starts a further sub-mesh, which also receives whatever is added from now on.
    void AddSubMesh(Indices triangles = {});

    // Adds a flat convex face; its normal comes from its corners.
    void AddPolygon(std::span<const Vector3> corners, const Color& color);
    // The same with a colour, and whatever else, for each corner.
    void AddPolygon(std::span<const MeshVertex> corners);
    // Adds all of `other`, moved by `placement`, which may mirror. A `bone` replaces those of its vertices.
    void Append(const Mesh& other, const Matrix& placement, const Color& tint = {}, std::optional<int> bone = {});

    // Drops the triangles whose normal the test picks, and the vertices that only they used.
    void RemoveFaces(bool (*isUnwanted)(const Vector3& normal));
    // Gives back the room that growing left spare, for a mesh that is finished and kept.
    void ShrinkToFit();

    // The directions in which an outline pushes the vertices. Where there is none, or zero, the normal serves.
    const std::vector<Vector3>& OutlineNormals() const { return mOutlineNormals; }
    void SetOutlineNormals(std::vector<Vector3> normals);

    const Revision& Changes() const { return mRevision; }

private:
    void AddVertex(const MeshVertex& vertex);
    void DropUnusedVertices();

    std::vector<MeshVertex> mVertices;
    std::vector<Vector3> mOutlineNormals;
    std::vector<Indices> mSubMeshes{1};
    Bounds mBounds;
    Revision mRevision;
};

}  // namespace engine
