/*
 * Removes the faces of a mesh that a predicate on the normal picks out, and checks what remains.
 * Corners are compared by position, since the indices are renumbered once vertices go. Outline
 * normals, sub-meshes and bounds must stay in step with the vertices that are left.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

bool FacesDown(const Vector3& normal) {
    return normal.y < 0.f;
}

std::vector<Vector3> CornersOf(const Mesh& mesh, int subMesh) {
    std::vector<Vector3> corners;
    for (const std::uint32_t index : mesh.Triangles(subMesh)) corners.push_back(mesh.Vertices().at(index).position);
    return corners;
}

// The same triangle both ways round, in each of two sub-meshes, so that one of each pair faces down.
TEST(MeshTest, RemovedFacesTakeTheirOwnVerticesAndLeaveTheRestAsTheyDraw) {
    const Vector3 a(0.f, 0.f, 0.f), b(0.f, 0.f, 1.f), c(1.f, 0.f, 0.f);
    const Vector3 d(0.f, 2.f, 0.f), e(0.f, 2.f, 1.f), f(1.f, 2.f, 0.f);
    Mesh mesh;
    mesh.AddPolygon(std::array{a, b, c}, Color::WHITE);
    mesh.AddPolygon(std::array{a, c, b}, Color::WHITE);
    mesh.AddSubMesh();
    mesh.AddPolygon(std::array{d, f, e}, Color::WHITE);
    mesh.AddPolygon(std::array{d, e, f}, Color::WHITE);
    std::vector<Vector3> outlineNormals;
    // Each outline normal is made from its vertex's position, so after the removal a shifted or
    // swapped entry gives itself away.
    for (const MeshVertex& vertex : mesh.Vertices()) outlineNormals.push_back(vertex.position + Vector3(5.f));
    mesh.SetOutlineNormals(outlineNormals);
    // Asks the mesh which way round faces down instead of assuming a winding rule. The upper pair
    // is added in the opposite order, so its kept triangle is chosen to match.
    const bool firstIsDown = FacesDown(mesh.Vertices()[mesh.Triangles(0)[0]].normal);
    const std::vector<Vector3> keptBelow = firstIsDown ? std::vector{a, c, b} : std::vector{a, b, c};
    const std::vector<Vector3> keptAbove = firstIsDown ? std::vector{d, f, e} : std::vector{d, e, f};
    const Bounds bounds = mesh.LocalBounds();

    mesh.RemoveFaces(FacesDown);

    // Four triangles bring three vertices each, and half of the twelve go.
    EXPECT_EQ(mesh.Vertices().size(), 6u);
    EXPECT_EQ(CornersOf(mesh, 0), keptBelow);
    EXPECT_EQ(CornersOf(mesh, 1), keptAbove);
    ASSERT_EQ(mesh.OutlineNormals().size(), mesh.Vertices().size());
    for (std::size_t i = 0; i < mesh.Vertices().size(); ++i) {
        EXPECT_EQ(mesh.OutlineNormals()[i], mesh.Vertices()[i].position + Vector3(5.f));
    }
    // Both triangles of a pair have the same corners, so losing one leaves the bounds as they
    // were.
    EXPECT_EQ(mesh.LocalBounds().min, bounds.min);
    EXPECT_EQ(mesh.LocalBounds().max, bounds.max);
}

}  // namespace
}  // namespace engine
