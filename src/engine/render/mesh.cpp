/*
 * Builds and edits triangle meshes whose submeshes index one shared list of vertices. Polygons and
 * appended meshes go into the last submesh, and their vertices pass through AddVertex, which also
 * grows the bounds. Edits that change what is drawn advance the revision, by which the GPU copy
 * knows that it is stale.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

Mesh::Indices Mesh::AllTriangles() const {
    Indices all;
    for (const Indices& subMesh : mSubMeshes) all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const Indices& subMesh : mSubMeshes) indices += subMesh.size();
    return static_cast<int>(indices / 3);
}

void Mesh::AddSubMesh(Indices triangles) {
    mSubMeshes.push_back(std::move(triangles));
    mRevision.Advance();
}

void Mesh::AddPolygon(std::span<const Vector3> corners, const Color& color) {
    std::vector<MeshVertex> vertices;
    for (const Vector3& corner : corners) vertices.push_back({.position = corner, .color = Pack(color)});
    AddPolygon(vertices);
}

// Cuts the polygon into a fan round its first corner, so four corners give the triangles (0, 1, 2)
// and (0, 2, 3). All corners get one flat normal.
void Mesh::AddPolygon(std::span<const MeshVertex> corners) {
    const auto first = static_cast<std::uint32_t>(mVertices.size());
    Vector3 area(0.f);
    // The cross products add up to a vector along the polygon's normal, so a single thin triangle
    // in the fan does not spoil it.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        area += glm::cross(corners[i - 1].position - corners[0].position, corners[i].position - corners[0].position);
    }
    // Fewer than three corners, or corners on one line, can leave no area to normalise. Returning
    // here, before any vertex is added, leaves the mesh untouched.
    if (area == ZERO) return;

    for (MeshVertex corner : corners) {
        corner.normal = glm::normalize(area);
        AddVertex(corner);
    }
    Indices& indices = mSubMeshes.back();
    for (std::uint32_t i = 2; i < corners.size(); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
    mRevision.Advance();
}

// The other mesh's submeshes are merged into the last one here, with their indices moved past the
// vertices already present.
void Mesh::Append(const Mesh& other, const Matrix& placement, const Color& tint, std::optional<int> bone) {
    const auto first = static_cast<std::uint32_t>(mVertices.size());
    const glm::mat3 linear(placement);
    // The inverse transpose keeps normals perpendicular to their faces under uneven scaling. The
    // placement must therefore be invertible.
    const glm::mat3 turn = glm::transpose(glm::inverse(linear));
    for (MeshVertex vertex : other.mVertices) {
        vertex.position = Vector3(placement * Vector4(vertex.position, 1.f));
        vertex.normal = Normalized(turn * vertex.normal);
        if (tint != Color::WHITE) vertex.color = Pack(Unpack(vertex.color) * tint);
        if (bone) vertex.bone = static_cast<std::uint8_t>(*bone);
        AddVertex(vertex);
    }

    Indices added = other.AllTriangles();
    // A mirroring placement turns triangles inside out. Reversing the whole list restores their
    // winding: a b c, d e f becomes f e d, c b a, still in groups of three.
    if (glm::determinant(linear) < 0.f) std::ranges::reverse(added);
    for (const std::uint32_t index : added) mSubMeshes.back().push_back(first + index);
    mRevision.Advance();
}

// Judges a triangle by the normal of its first corner alone. Kept triangles are moved down in
// place, the write position never passing the read position.
void Mesh::RemoveFaces(bool (*isUnwanted)(const Vector3& normal)) {
    for (Indices& indices : mSubMeshes) {
        auto kept = indices.begin();
        for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
            if (isUnwanted(mVertices[*triangle].normal)) continue;
            for (int corner = 0; corner < 3; ++corner) *kept++ = triangle[corner];
        }
        indices.erase(kept, indices.end());
    }
    DropUnusedVertices();
    mRevision.Advance();
}

// Those that are left keep their order, so the mesh draws exactly as before; the bounds stay as they were.
void Mesh::DropUnusedVertices() {
    constexpr std::uint32_t UNUSED = ~std::uint32_t{0};
    // Holds first a mark, 0 for used, and then the new position. If only vertex 1 of four is
    // unused, the entries end as 0, UNUSED, 1, 2.
    std::vector<std::uint32_t> newIndex(mVertices.size(), UNUSED);
    for (const Indices& indices : mSubMeshes) {
        for (const std::uint32_t index : indices) newIndex[index] = 0;
    }
    std::uint32_t kept = 0;
    // Must be decided before the vertices are resized, while the two counts can still be compared.
    const bool hasOutlineNormals = mOutlineNormals.size() == mVertices.size();
    for (std::size_t old = 0; old < mVertices.size(); ++old) {
        if (newIndex[old] == UNUSED) continue;
        newIndex[old] = kept;
        // The new position is never beyond the old one, so no vertex is overwritten before it has
        // been moved.
        mVertices[kept] = mVertices[old];
        if (hasOutlineNormals) mOutlineNormals[kept] = mOutlineNormals[old];
        ++kept;
    }
    mVertices.resize(kept);
    if (hasOutlineNormals) mOutlineNormals.resize(kept);
    for (Indices& indices : mSubMeshes) {
        for (std::uint32_t& index : indices) index = newIndex[index];
    }
}

// Frees spare capacity only; the contents stay the same, so the revision does not advance.
void Mesh::ShrinkToFit() {
    mVertices.shrink_to_fit();
    mOutlineNormals.shrink_to_fit();
    for (Indices& indices : mSubMeshes) indices.shrink_to_fit();
}

// Expects one normal per vertex, in the same order. Geometry::Upload leaves them out when the
// counts differ, as they do once more vertices are added.
void Mesh::SetOutlineNormals(std::vector<Vector3> normals) {
    mOutlineNormals = std::move(normals);
    mRevision.Advance();
}

// Leaves the revision to the caller, which advances it once after the whole batch.
void Mesh::AddVertex(const MeshVertex& vertex) {
    mVertices.push_back(vertex);
    mBounds.Include(vertex.position);
}

}  // namespace engine
