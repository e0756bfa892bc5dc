/*
 * Builds one mesh from a model's tree of shapes and prepares the drawing of its icon. SharedMesh
 * returns a mesh already made for the same colours, or lets an Assembly walk the tree: AddModel,
 * AddShape and AddCopy call one another and pass a Context by value, so a shape affects what lies
 * in it but not its siblings. OnLoaded reports unknown names and self-inclusion; the walk itself
 * falls back to a default colour or bone 0.
 */
#include "engine/render/model.h"

#include "engine/render/models/icon.h"
#include "engine/render/picture_cache.h"

namespace engine {
namespace {

// What a shape takes over from the groups and models that it lies in.
struct Context {
    const Skeleton* skeleton;  // null inside an included model, which rides on one bone
    const Palette* palette;
    Matrix placement;
    Color color;
    int bone = 0;
    bool isMirrored = false;
};

// The meshing of one model.
class Assembly {
public:
    explicit Assembly(const Model& model) : mSkeleton(model.Rig()) {}

    Mesh TakeMesh() {
        mMesh.ShrinkToFit();
        return std::move(mMesh);
    }

    void AddModel(const Model& model, Palette recolored, Context context) {
        // insert leaves names that are already there, so the caller's colours win over the model's
        // own. The context points to this local palette, which lasts for the whole walk below.
        recolored.insert(model.Colors().begin(), model.Colors().end());
        context.palette = &recolored;
        for (const Shape* shape : model.Shapes()) AddShape(*shape, context);
    }

private:
    void AddShape(const Shape& shape, Context context) {
        if (shape.color) context.color = shape.color->In(*context.palette).value_or(Color::WHITE);
        if (context.skeleton && !shape.bone.empty()) context.bone = context.skeleton->Find(shape.bone).value_or(0);
        const Mesh solid = MeshOf(shape, context.color);
        for (const Matrix& placement : shape.Placements()) {
            Context copy = context;
            copy.placement = context.placement * placement;
            AddCopy(shape, solid, copy);
            if (!shape.mirror) continue;
            // The reflection stands between the two matrices, so it works across x = 0 of the
            // surrounding space: a copy at x = 0.3 gets its twin at x = -0.3.
            copy.placement = context.placement * ComposeMatrix(ZERO, IDENTITY, {-1.f, 1.f, 1.f}) * placement;
            // Inside an included model the side stays as it was, since everything there rides on
            // the bone that the outer shape chose.
            if (context.skeleton) copy.isMirrored = !context.isMirrored;
            AddCopy(shape, solid, copy);
        }
    }

    void AddCopy(const Shape& shape, const Mesh& solid, Context context) {
        // The context keeps the bone as named and the side apart, so a member that names its own
        // bone is still moved to the other side.
        const int bone = context.isMirrored ? mSkeleton.MirrorOf(context.bone) : context.bone;
        mMesh.Append(solid, context.placement, Color::WHITE, bone);
        for (const Shape& member : shape.shapes) AddShape(member, context);
        if (!shape.model) return;

        Palette recolored;
        // Looked up in the surrounding palette, before AddModel switches to the included model's.
        for (const auto& [name, color] : shape.palette) recolored[name] = color.In(*context.palette).value_or(Color{});
        context.skeleton = nullptr;
        AddModel(*shape.model, std::move(recolored), context);
    }

    // Darker towards whichever end is down once the shape is turned.
    static Mesh MeshOf(const Shape& shape, const Color& color) {
        const Polyhedron solid = shape.OwnSolid();
        const Matrix turn = glm::mat4_cast(FromEuler(shape.turn));
        const Bounds bounds = BoundsOf(solid).Transformed(turn);
        Mesh mesh;
        for (const Face& face : solid) {
            std::vector<MeshVertex> corners;
            for (const Vector3& point : face) {
                // 0 at the top of the turned shape and 1 at its bottom. With a shade of 0.2 the
                // lowest corners keep 80% of the colour. The stored point stays unturned.
                const float depth = InverseLerp(bounds.max.y, bounds.min.y, TransformPoint(turn, point).y);
                corners.push_back({.position = point,
                                   .color = Pack((color * (1.f - shape.shade * depth)).WithAlpha(color.a)),
                                   .glow = static_cast<std::uint8_t>(Clamp01(shape.glow) * 255.f)});
            }
            mesh.AddPolygon(corners);
        }
        return mesh;
    }

    const Skeleton& mSkeleton;
    Mesh mMesh;
};

}  // namespace

ENGINE_REGISTER_FOLDER(Model);

void Model::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, palette, bones, shapes, parts, shadow, icon);
}

void Model::OnLoaded(const Report& report) {
    for (const Shape* shape : Shapes()) CheckShape(*shape, report);
    // Set only after the checks: a model that contains itself is still unloaded while they run,
    // which is how CheckShape notices.
    mIsLoaded = true;
}

std::vector<const Shape*> Model::Shapes() const {
    std::vector<const Shape*> all;
    for (const Shape& shape : shapes) all.push_back(&shape);
    for (const auto& [name, part] : parts) all.push_back(&part);
    return all;
}

std::shared_ptr<Mesh> Model::SharedMesh(const Palette& recolored) const {
    // The key is the palette as passed in, before the model's own colours join it.
    for (const auto& [colors, mesh] : mMeshes) {
        if (colors == recolored) return mesh;
    }
    Assembly assembly(*this);
    assembly.AddModel(*this, recolored, {.skeleton = &bones});
    return mMeshes.emplace_back(recolored, std::make_shared<Mesh>(assembly.TakeMesh())).second;
}

std::function<Pixels()> Model::IconDrawing(int size) const {
    const Quaternion turn =
        AngleAxis(icon.turn.z, FORWARD) * AngleAxis(icon.turn.x, RIGHT) * AngleAxis(icon.turn.y, UP);
    // SharedMesh runs now and not in the closure, because it may add to mMeshes without a lock.
    // The closure holds its own share of the mesh.
    return [mesh = SharedMesh(), turn, zoom = icon.zoom, size] {
        return PictureCache::Find(IconKey(*mesh, turn, zoom, size), [&] { return DrawIcon(*mesh, turn, zoom, size); });
    };
}

void Model::CheckShape(const Shape& shape, const Report& report) const {
    const Report here = report.At(shape.origin);
    const auto checkColor = [&](const ShapeColor& color) {
        here.Require(color.In(palette).has_value(), "no colour '" + color.name + "' in the palette or the theme");
    };
    if (shape.color) checkColor(*shape.color);
    here.Require(bones.Find(shape.bone).has_value(), "no bone '" + shape.bone + "'");
    here.Require(!shape.model || shape.model->mIsLoaded, "a model cannot contain itself");
    for (const auto& [name, color] : shape.palette) {
        checkColor(color);
        here.Require(shape.model && shape.model->palette.contains(name), "the model has no colour '" + name + "'");
    }
    for (const Shape& member : shape.shapes) CheckShape(member, report);
}

}  // namespace engine
