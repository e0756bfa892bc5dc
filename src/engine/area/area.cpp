/*
 * Builds an area from its text map and theme, ties places in it back to lines of the content file,
 * and fits the camera's box to its extent. OnBuild places the objects before it applies
 * `everyone`, which can only reach components that exist by then; the scenery comes last and is
 * not touched by it.
 */
#include "engine/area/area.h"

#include "engine/area/area_builder.h"
#include "engine/area/scenery.h"
#include "engine/camera/box_confiner.h"
#include "engine/scene/scene.h"

namespace engine {

ENGINE_REGISTER(Area);

void Area::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, theme, legend, everyone, map, cameraSide, cameraNear, cameraFar);
}

void Area::OnBuild(ObjectBuilder& builder, const Node& node) {
    if (!theme || map.Text().empty()) return builder.Error(node, "an area needs a 'theme' and a 'map'");
    AreaBuilder area(builder, Object(), *theme, map);
    area.PlaceObjects(legend);
    for (const auto& [name, value] : everyone.Entries()) SetOnEveryone(builder, name, value);
    area.AddBodies();
    area.AddLinks();
    Object().AddChild("Scenery")->AddComponent<Scenery>()->Show(area.Tiles(), theme);
}

void Area::SetOnEveryone(ObjectBuilder& builder, const std::string& name, const Node& value) {
    bool isTaken = false;
    for (const Ref<Component>& component : Object().GetComponentsInChildren<Component>(Inactive::Include)) {
        Reader reader(builder.Source(), &component->Object());
        // `fields` is named here so that it outlives the loop over its contents.
        for (const Fields fields = Fields::Of(*component); const Field& field : fields.All()) {
            if (field.name != name) continue;
            // Each field reads the value by its own type, so components of different kinds can
            // share a name.
            field.type->read(field.value, value, reader);
            isTaken = true;
        }
    }
    if (!isTaken) builder.Error(value, "nothing in the picture has a field '" + name + "'");
}

// The picture begins on the line after its key, and its first line is farthest along z.
Origin Area::LineOf(const Vector3& point) const {
    const FloorPlan plan(map.Text());
    // A point off the map gets the nearest line.
    const int row = std::clamp(plan.CellAt(point).y, 0, plan.Size().y - 1);
    return {map.Where().file, map.Where().line + plan.Size().y - row};
}

void Area::OnCreate() {
    const Ref<BoxConfiner> confiner = Find<BoxConfiner>();
    if (!confiner) return;
    const Bounds extent = FloorPlan(map.Text()).Extent();
    const Vector3 low = extent.min + OnFloor({cameraSide, cameraNear});
    const Vector3 high = extent.max - OnFloor({cameraSide, cameraFar});
    // The centre is relative to the confiner's own position.
    confiner->SetCenter((low + high) / 2.f - confiner->Object().Position());
    // A map 4 wide with a side margin of 3 gives low 3 and high 1: the size becomes 0 instead of
    // -2, around the middle at 2.
    confiner->SetSize(glm::max(high - low, ZERO));
}

}  // namespace engine
