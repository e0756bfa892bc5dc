/*
 * Builds solids by stacking horizontal rings of points: Loft skins neighbouring rings with quads
 * and closes the ends with Cap. Corners are matched by index, so the rings of one solid need equal
 * lengths and the same starting corner. Rings may hold coinciding points, since AddFace removes
 * the faces and corners that collapse.
 */
#include "engine/render/models/solids.h"

#include <algorithm>

namespace engine {
namespace {

// Points round the y axis, clockwise seen from above.
using Ring = std::vector<Vector3>;

// Only neighbouring duplicates go, the last against the first included. Where a lathe's radius is
// 0, quads thus shrink to triangles and the cap there vanishes.
void AddFace(Polyhedron& solid, Face face) {
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back()) face.pop_back();
    if (face.size() >= 3) solid.push_back(std::move(face));
}

// Positive where the path turns clockwise, seen from above.
float Turn(const Vector3& a, const Vector3& b, const Vector3& c) {
    return glm::cross(b - a, c - a).y;
}

// An ear is a convex corner whose triangle holds no other point of the ring. Its own corners are
// left out by value, so points coinciding with them don't block it.
bool IsEar(const Ring& ring, const Face& ear) {
    const auto isInside = [&](const Vector3& point) {
        return std::ranges::count(ear, point) == 0 && Turn(ear[0], ear[1], point) >= 0.f &&
               Turn(ear[1], ear[2], point) >= 0.f && Turn(ear[2], ear[0], point) >= 0.f;
    };
    return Turn(ear[0], ear[1], ear[2]) > 0.f && std::ranges::none_of(ring, isInside);
}

// Cuts corners off a ring until what is left is convex.
Polyhedron Cap(Ring ring) {
    const auto cornerAt = [&](std::size_t i) {
        return Face{ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
    };
    const auto find = [&](auto matches) {
        std::size_t i = 0;
        while (i < ring.size() && !matches(cornerAt(i))) ++i;
        return i;
    };
    Polyhedron cap;
    // Runs while a corner bends inwards; each cut takes one point off the ring, so the loop ends.
    while (find([](const Face& corner) { return Turn(corner[0], corner[1], corner[2]) < 0.f; }) < ring.size()) {
        const std::size_t ear = find([&](const Face& corner) { return IsEar(ring, corner); });
        // With no ear to cut, what is left becomes one face as it is.
        if (ear == ring.size()) break;
        cap.push_back(cornerAt(ear));
        ring.erase(ring.begin() + ear);
    }
    AddFace(cap, ring);
    return cap;
}

// Skins rings of equal length, from the bottom up, and closes both ends.
Polyhedron Loft(const std::vector<Ring>& rings) {
    Polyhedron solid = Cap(rings.front());
    // The bottom is seen from below, where the cap's clockwise order would appear reversed.
    for (Face& face : solid) std::ranges::reverse(face);
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const Ring& lower = rings[level - 1];
        const Ring& upper = rings[level];
        for (std::size_t i = 0; i < lower.size(); ++i) {
            const std::size_t next = (i + 1) % lower.size();
            AddFace(solid, {lower[i], lower[next], upper[next], upper[i]});
        }
    }
    for (const Face& face : Cap(rings.back())) solid.push_back(face);
    return solid;
}

// `ringAt(y, inset)` gives the cross-section; the ends are drawn in by the bevel.
template <class RingAt>
Polyhedron Prism(float height, float bevel, RingAt ringAt) {
    const float top = height * 0.5f;
    if (bevel <= 0.f) return Loft({ringAt(-top, 0.f), ringAt(top, 0.f)});
    // Height 2 with bevel 0.25 gives rings at -1, -0.75, 0.75 and 1, the outer two inset. At a
    // bevel of half the height the middle rings coincide and the faces between them drop out.
    return Loft({ringAt(-top, bevel), ringAt(bevel - top, 0.f), ringAt(top - bevel, 0.f), ringAt(top, bevel)});
}

// Half a step round, so that a flat side faces forward.
Ring Ellipse(float radiusX, float radiusZ, float y, int sides) {
    Ring ring;
    for (int i = 0; i < sides; ++i) {
        // Four sides put corners at 45, 135, 225 and 315 degrees. The corners lie on the radius,
        // the middles of the sides inside it.
        const float angle = (2 * i + 1) * PI / sides;
        ring.emplace_back(std::sin(angle) * radiusX, y, std::cos(angle) * radiusZ);
    }
    return ring;
}

// A bevel over half the smallest side would push the inner corners past the centre.
float FittingBevel(float bevel, const Vector3& size) {
    return std::min({bevel, size.x * 0.5f, size.y * 0.5f, size.z * 0.5f});
}

}  // namespace

Polyhedron BoxSolid(const Vector3& size, float bevel) {
    bevel = FittingBevel(bevel, size);
    const Vector3 inner = size * 0.5f - bevel;
    return Prism(size.y, bevel, [&](float y, float inset) {
        // Taking `bevel - inset` first gives exactly 0 at full inset, so pairs of points coincide
        // exactly and AddFace can merge them. Without a bevel this leaves a plain box of six
        // faces.
        const float x = inner.x + (bevel - inset);
        const float z = inner.z + (bevel - inset);
        return Ring{{inner.x, y, z},   {x, y, inner.z},   {x, y, -inner.z}, {inner.x, y, -z},
                    {-inner.x, y, -z}, {-x, y, -inner.z}, {-x, y, inner.z}, {-inner.x, y, z}};
    });
}

Polyhedron CylinderSolid(const Vector3& size, int sides, float bevel) {
    return Prism(size.y, FittingBevel(bevel, size),
                 [&](float y, float inset) { return Ellipse(size.x * 0.5f - inset, size.z * 0.5f - inset, y, sides); });
}

Polyhedron BallSolid(const Vector3& size, int sides) {
    const int levels = std::max(2, (sides + 1) / 2);
    // The end rings lie half a step from the poles; dividing by their cosine stretches the ball to
    // its full height. Eight sides give 4 rings, the first at 22.5 degrees.
    const float top = std::cos(PI * 0.5f / levels);
    std::vector<Ring> rings;
    for (int level = 0; level < levels; ++level) {
        const float angle = (level + 0.5f) * PI / levels;
        const Vector3 radii = size * 0.5f * Vector3(std::sin(angle), -std::cos(angle) / top, std::sin(angle));
        rings.push_back(Ellipse(radii.x, radii.z, radii.y, sides));
    }
    return Loft(rings);
}

Polyhedron LathedSolid(std::span<const Vector2> profile, int sides) {
    std::vector<Ring> rings;
    for (const Vector2& point : profile) rings.push_back(Ellipse(point.x, point.x, point.y, sides));
    return Loft(rings);
}

Polyhedron ExtrudedSolid(std::span<const Vector2> outline, float width, float bevel) {
    Ring flat;
    for (const Vector2& point : outline) flat.emplace_back(point.x, 0.f, point.y);
    float area = 0.f;
    // The sign of the summed area tells which way the outline runs, even a concave one, so it may
    // be written either way round.
    for (std::size_t i = 2; i < flat.size(); ++i) area += Turn(flat[0], flat[i - 1], flat[i]);
    if (area < 0.f) std::ranges::reverse(flat);

    Polyhedron solid = Prism(width, std::min(bevel, width * 0.5f), [&](float y, float inset) {
        constexpr float SHARPEST_MITRE = 0.4f;
        Ring ring;
        for (std::size_t i = 0; i < flat.size(); ++i) {
            const Vector3 before = Normalized(glm::cross(UP, flat[i] - flat[(i + flat.size() - 1) % flat.size()]));
            const Vector3 after = Normalized(glm::cross(UP, flat[(i + 1) % flat.size()] - flat[i]));
            // Moves both edges in by `inset`: at a right angle the corner goes that far along each
            // normal. The lower limit on the divisor keeps sharp corners from shooting off, at
            // most about 2.24 times the inset, and prevents division by zero.
            const Vector3 inward = (before + after) / std::max(1.f + glm::dot(before, after), SHARPEST_MITRE);
            ring.push_back(flat[i] + inward * inset + UP * y);
        }
        return ring;
    });
    for (Face& face : solid) {
        // The prism was built standing up, with its width along y. Cycling the axes takes (1, 0.5,
        // 2) to (0.5, 2, 1) and, unlike a swap of two, keeps the winding.
        for (Vector3& point : face) point = {point.y, point.z, point.x};
    }
    return solid;
}

Bounds BoundsOf(const Polyhedron& solid) {
    Bounds bounds;
    for (const Face& face : solid) {
        for (const Vector3& point : face) bounds.Include(point);
    }
    return bounds;
}

Polyhedron Triangulated(const Polyhedron& solid) {
    Polyhedron triangles;
    for (const Face& face : solid) {
        // A fan from the first corner, right only because faces are convex: a quad gives corners
        // 0, 1, 2 and 0, 2, 3.
        for (std::size_t i = 2; i < face.size(); ++i) triangles.push_back({face[0], face[i - 1], face[i]});
    }
    return triangles;
}

}  // namespace engine
