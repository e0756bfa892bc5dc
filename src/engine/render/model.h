#pragma once

#include <functional>
#include <memory>

#include "engine/content/asset.h"
#include "engine/render/mesh.h"
#include "engine/render/models/shape.h"
#include "engine/render/models/skeleton.h"

namespace engine {

// Coloured shapes on bones, written as text (docs/models.md). It faces +z and stands on y = 0. Its mesh is built on
// first use, in the rest pose.
class Model : public Asset {
public:
    static constexpr std::string_view FOLDER = "models";

    void Describe(Fields& fields) override;
    void OnLoaded(const Report& report) override;

    const Skeleton& Rig() const { return bones; }
    const Palette& Colors() const { return palette; }
    float ShadowRadius() const { return shadow; }
    // Every shape at the top of the file, in `shapes` or in `parts`.
    std::vector<const Shape*> Shapes() const;

    // One mesh for all who ask with the same colours in place of the palette's.
    std::shared_ptr<Mesh> SharedMesh(const Palette& recolored = {}) const;
    // A square picture for the interface, drawn anew at each call. It needs no GPU.
    Pixels Icon(int size) const { return IconDrawing(size)(); }
    // The same, to be drawn later on any thread: it holds what it needs, and outlives the model.
    std::function<Pixels()> IconDrawing(int size) const;

private:
    struct IconView {
        void Describe(Fields& fields) { ENGINE_FIELDS(fields, turn, zoom); }

        Vector3 turn{-22.f, 148.f, 0.f};  // applied y, x, z: round, then tipped, then rolled in the picture
        float zoom = 1.f;
    };

    void CheckShape(const Shape& shape, const Report& report) const;

    Palette palette;
    Skeleton bones;
    std::vector<Shape> shapes;
    std::map<std::string, Shape> parts;
    float shadow = 0.f;
    IconView icon;

    bool mIsLoaded = false;
    mutable std::vector<std::pair<Palette, std::shared_ptr<Mesh>>> mMeshes;
};

}  // namespace engine
