#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/render/models/solids.h"

namespace engine {

class Model;

using Palette = std::map<std::string, Color>;

// A name in the model's palette, or else a colour written as anywhere in content.
struct ShapeColor {
    void Read(const Node& node, Reader& reader);
    std::optional<Color> In(const Palette& palette) const;

    std::string name;
    std::optional<Color> plain;
};

// One line of a model: a solid, another model or a group of shapes, and how it is placed, coloured and repeated.
// docs/models.md explains the fields.
struct Shape {
    void Describe(Fields& fields);
    // A list stands for a group.
    void Read(const Node& node, Reader& reader);

    // Tapered and roughened, but not placed. Empty for a model or a group.
    Polyhedron OwnSolid() const;
    // One for each repeat, without the mirror images.
    std::vector<Matrix> Placements() const;

    std::optional<Vector3> box, cylinder, ball;
    std::vector<Vector2> lathe, extrude;
    Ref<Model> model;
    std::vector<Shape> shapes;

    int sides = 8;
    float bevel = 0.f;
    float width = 1.f;
    Vector2 taper{1.f};
    float rough = 0.f;

    Vector3 at;
    Vector3 turn;
    Vector3 scale{1.f};
    std::string bone;
    bool mirror = false;
    int repeat = 1;
    Vector3 step;
    Vector3 spin;

    std::optional<ShapeColor> color;
    std::map<std::string, ShapeColor> palette;
    float shade = 0.12f;
    float glow = 0.f;

    Origin origin;
};

}  // namespace engine
