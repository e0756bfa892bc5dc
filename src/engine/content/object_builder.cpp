/*
 * Turns composed content nodes into scene objects with their components and children. A public
 * call composes the node first; from there filling an object and adding its children call each
 * other down the tree, on nodes that count as composed. For one object the order is fixed:
 * properties, then components, then the hook that follows them, then the children written in
 * content. Fields written directly on the object pass from component to component, and whatever
 * none of them takes is reported.
 */
#include "engine/content/object_builder.h"

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// The member names are the keys that content uses, and the initial values are what an object gets
// for a key left out.
struct Properties {
    bool active = true;
    bool abstract = false;
    std::string tag;
    Layer layer;
    Vector3 position{0.f};
    Vector3 rotation{0.f};
    Vector3 scale{1.f};
    Node parent;
    Node children;
    Node removed;  // read in Fill

    void Describe(Fields& fields) {
        ENGINE_FIELDS(fields, active, abstract, tag, layer, position, rotation, scale, parent, children, removed);
    }
};

// A second component of a class is written `Lamp#2`.
std::string ClassNameOf(const std::string& key) {
    // Without a '#', find gives npos and the whole key is the name; `Lamp#2` gives `Lamp`.
    return key.substr(0, key.find('#'));
}

}  // namespace

void ObjectBuilder::Error(const Node& node, std::string_view message) {
    mContent.Problems().Add(node.Where(), message);
}

Ref<SceneObject> ObjectBuilder::AddChild(SceneObject& parent, std::string name, const Node& node) {
    const std::optional<Node> composed = mContent.mComposer.Object(node);
    return composed ? AddComposedChild(parent, std::move(name), *composed) : nullptr;
}

Ref<SceneObject> ObjectBuilder::AddComposedChild(SceneObject& parent, std::string name, const Node& node) {
    // A child may name a deeper holder, looked up below the parent, and is then attached there
    // instead.
    const Node* path = node.Find("parent");
    SceneObject* holder = path ? mContent.FindBelow(parent, *path) : &parent;
    if (!holder) return nullptr;
    const Ref<SceneObject> child = holder->AddChild(std::move(name));
    Fill(*child, node);
    return child;
}

void ObjectBuilder::Fill(SceneObject& object, const Node& node) {
    Node looseFields = ReadProperties(object, node);
    // Gathered before any component is made, since AddComponent hands the full list on with each
    // one it loads.
    std::vector<Removal> removals;
    if (const Node* removed = node.Find(Composer::REMOVALS)) {
        for (const auto& [key, line] : removed->Entries()) {
            if (Composer::IsComponentKey(key)) removals.push_back({FindClass(ClassNameOf(key)), line.Where()});
        }
        if (const Node* children = removed->Find("children")) {
            for (const auto& [path, line] : children->Entries()) mContent.NoteChildRemoval(object, path, line.Where());
        }
    }
    // looseFields shrinks as components take from it, so the first component in the node that
    // declares a loose field gets it.
    for (const auto& [key, value] : node.Entries()) {
        if (Composer::IsComponentKey(key)) AddComponent(object, key, value, looseFields, removals);
    }
    for (const auto& [key, value] : looseFields.Entries()) {
        Error(value,
              Format("'{}' is no property of an object, and no field of the components of {}", key, object.Name()));
    }
    // An index is used so that the loop stays valid if a hook makes the list of components grow.
    for (std::size_t i = 0; i < object.mComponents.size(); ++i) object.mComponents[i]->OnComponentsBuilt();
    if (const Node* children = node.Find("children")) {
        for (const auto& [name, child] : children->Entries()) AddComposedChild(object, name, child);
    }
}

// Returns the entries that are neither properties nor components.
Node ObjectBuilder::ReadProperties(SceneObject& object, const Node& node) {
    // The layer starts as the object's own, so leaving it out keeps it, whereas the other
    // properties fall back to their defaults.
    Properties properties{.layer = object.GetLayer()};
    const Fields fields = Fields::Of(properties);
    std::vector<Node::Entry> own;
    std::vector<Node::Entry> loose;
    for (const Node::Entry& entry : node.Entries()) {
        if (!Composer::IsComponentKey(entry.key)) (fields.Has(entry.key) ? own : loose).push_back(entry);
    }
    Reader(mContent, &object).Read(properties, Node::Map(std::move(own), node.Where()));
    if (!properties.tag.empty() && !mContent.HasTag(properties.tag)) {
        // A tag that is not empty can only have come from the node, so Find cannot give null here.
        Error(*node.Find("tag"), Format("layers.yaml has no tag '{}'", properties.tag));
    }
    object.SetActive(properties.active);
    object.SetTag(properties.tag);
    object.SetLayer(properties.layer);
    object.SetLocalPosition(properties.position);
    object.SetLocalEulerAngles(properties.rotation);
    object.SetLocalScale(properties.scale);
    return Node::Map(std::move(loose));
}

void ObjectBuilder::AddComponent(SceneObject& object, const std::string& key, Node node, Node& looseFields,
                                 const std::vector<Removal>& removals) {
    const std::string name = ClassNameOf(key);
    ClassInfo* info = FindClass(name);
    if (!info || !info->folder.empty()) return Error(node, Format("there is no component class {}", name));
    if (!node.IsMap()) return Error(node, Format("{} takes a map of its fields", name));

    // Compared after reading: a component whose fields gave new faults stays attached, but its
    // OnBuild is not run.
    const int faults = mContent.Problems().Faults();
    Component& component = object.Attach(*info);
    const Fields fields = Fields::Of(component);
    // The copy keeps the entries alive while looseFields is replaced inside the loop.
    for (const Node offered = looseFields; const auto& [field, value] : offered.Entries()) {
        if (!fields.Has(field)) continue;
        // The loose value is laid over the component's own: `range: 5` on the object beats `range:
        // 2` in the component, while two maps merge. The node keeps its line.
        node = node.MergedWith(Node::Map({{field, value}}, node.Where()));
        looseFields = looseFields.Without(field);
    }
    Reader reader(mContent, &object);
    if (const Node* enabled = node.Find("enabled")) reader.Read(component.mIsEnabled, *enabled);
    // `enabled` was read straight into the component above and is taken out, since a strict read
    // reports keys that are no field.
    reader.ReadFields(fields, node.Without("enabled"), info->type);
    mContent.NoteLoaded(*info, component, node.Where(), removals);
    if (mContent.Problems().Faults() == faults) component.OnBuild(*this, node);
}

}  // namespace engine
