/*
 * Turns the shapes written in content into solids and placement matrices. Read fills the fields
 * and reports what breaks their limits; OwnSolid later builds, tapers and roughens the solid, and
 * Placements works out separately where its copies stand. Neither of the two changes the shape.
 */
#include "engine/render/models/shape.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr int MAX_SIDES = 64;
constexpr int MAX_REPEAT = 256;

// From -1 to 1 on each axis, and the same for the same point, so that faces stay joined.
Vector3 Noise(const Vector3& point) {
    // Corners snap to steps of 1/64, so 0.5 becomes 32 and copies of a corner in neighbouring
    // faces hash alike. The detour through signed integers keeps negative coordinates well
    // defined.
    const glm::uvec3 cell(glm::ivec3(glm::round(point * 64.f)));
    glm::uvec3 hash = glm::uvec3(0x9E3779B1u, 0x85EBCA77u, 0xC2B2AE3Du) *
                      (cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u);
    hash = (hash ^ (hash >> 15u)) * 0x2C1B3C6Du;
    return Vector3(hash >> 16u) / 32767.5f - 1.f;
}

Polyhedron PlainSolid(const Shape& shape) {
    if (shape.box) return BoxSolid(*shape.box, shape.bevel);
    if (shape.cylinder) return CylinderSolid(*shape.cylinder, shape.sides, shape.bevel);
    if (shape.ball) return BallSolid(*shape.ball, shape.sides);
    if (!shape.lathe.empty()) return LathedSolid(shape.lathe, shape.sides);
    if (!shape.extrude.empty()) return ExtrudedSolid(shape.extrude, shape.width, shape.bevel);
    return {};
}

}  // namespace

void ShapeColor::Read(const Node& node, Reader& reader) {
    // A colour written out leaves `name` empty; only a name is looked up in the palette later.
    if (!node.IsScalar() || node.Text().starts_with('#')) return reader.Read(plain.emplace(), node);
    name = node.Text();
    plain = reader.Source()->NamedColor(name);
}

// The palette wins over a general colour of the same name.
std::optional<Color> ShapeColor::In(const Palette& palette) const {
    const auto entry = palette.find(name);
    return entry == palette.end() ? plain : entry->second;
}

void Shape::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, box, cylinder, ball, lathe, extrude, model, shapes, sides, bevel, width, taper,
                           rough, at, turn, scale, bone, mirror, repeat, step, spin, color, palette, shade, glow);
}

void Shape::Read(const Node& node, Reader& reader) {
    origin = node.Where();
    if (node.IsNull()) return;
    if (node.IsList()) return reader.Read(shapes, node);
    reader.ReadRecord(*this, node);

    const auto require = [&](bool condition, std::string_view message) {
        if (!condition) reader.Error(node, message);
    };
    const auto isGiven = [&](const char* key) { return node.Find(key) != nullptr; };
    const std::array kinds{"box", "cylinder", "ball", "lathe", "extrude", "model", "shapes"};
    // Counts the keys written, not the fields filled, so an empty lathe still counts as a kind and
    // fails on its points instead.
    require(std::ranges::count_if(kinds, isGiven) == 1,
            "a shape is exactly one of box, cylinder, ball, lathe, extrude, model and shapes");
    require(!isGiven("lathe") || lathe.size() >= 2, "a lathe needs at least 2 points");
    require(!isGiven("extrude") || extrude.size() >= 3, "an extrusion needs at least 3 points");
    require(sides >= 3 && sides <= MAX_SIDES, "'sides' is from 3 to " + std::to_string(MAX_SIDES));
    require(repeat >= 1 && repeat <= MAX_REPEAT, "'repeat' is from 1 to " + std::to_string(MAX_REPEAT));
}

Polyhedron Shape::OwnSolid() const {
    Polyhedron solid = PlainSolid(*this);
    const Bounds bounds = BoundsOf(solid);
    for (Face& face : solid) {
        for (Vector3& point : face) {
            // The bottom keeps its width and the top gets the full taper: with a taper of 0.5, a
            // point halfway up is scaled by 0.75.
            const Vector2 narrowing = Lerp(Vector2(1.f), taper, InverseLerp(bounds.min.y, bounds.max.y, point.y));
            // Sampling at `point + at` roughens equal shapes in different places differently,
            // while repeats share one solid.
            point = point * Vector3(narrowing.x, 1.f, narrowing.y) + Noise(point + at) * rough;
        }
    }
    // Noise moves each corner its own way, so larger faces would no longer be flat.
    return rough == 0.f ? solid : Triangulated(solid);
}

std::vector<Matrix> Shape::Placements() const {
    std::vector<Matrix> placements;
    for (float i = 0.f; i < repeat; ++i) {
        // The right-hand matrix acts first: the shape is placed, then stepped and spun about the
        // origin. A step of 2 along x puts three copies at offsets 0, 2 and 4.
        placements.push_back(ComposeMatrix(step * i, FromEuler(spin * i), ONE) *
                             ComposeMatrix(at, FromEuler(turn), scale));
    }
    return placements;
}

}  // namespace engine
