#include "engine/content/composer.h"

#include <algorithm>
#include <cctype>

#include "engine/base/text.h"

namespace engine {
namespace {

bool IsRemoval(const Node& node) {
    return node.Text() == "removed";
}

Node ValueOr(const Node& map, std::string_view key) {
    const Node* value = map.Find(key);
    return value ? *value : Node::Map({}, map.Where());
}

// `removal` is the line that took the component of that key away.
void NoteRemoval(MapEditor& object, const std::string& key, const Node& removal) {
    MapEditor removals(object.ValueOr(Composer::REMOVALS));
    removals.Set(key, removal);
    object.Set(Composer::REMOVALS, removals.Map(removal.Where()));
}

// The files that a node extends: one name, or a list of them.
std::span<const Node> BasesOf(const Node& node) {
    const Node* bases = node.Find("extends");
    if (!bases) return {};
    return bases->IsList() ? bases->Items() : std::span(bases, 1);
}

}  // namespace

bool Composer::IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

template <class Compose>
std::optional<Node> Composer::ComposedFile(const std::string& name, Origin namedAt, Compose compose) {
    if (const auto known = mComposed.find(name); known != mComposed.end()) {
        if (!known->second) mErrors.AddKnown();
        return known->second;
    }
    ContentFiles::File* file = mFiles.Find(name);
    if (!file || !file->IsYaml()) {
        mErrors.Add(namedAt, Format("there is no file {}.yaml", name));
        return std::nullopt;
    }
    if (std::ranges::count(mInProgress, name) > 0) {
        mErrors.Add(namedAt, Format("{} extends or includes itself", name));
        return std::nullopt;
    }
    mInProgress.push_back(name);
    const std::optional<Node> parsed = mFiles.Parse(*file);
    std::optional<Node> composed = parsed ? compose(*parsed) : std::nullopt;
    mInProgress.pop_back();
    return mComposed[name] = composed;
}

std::optional<Node> Composer::ObjectFile(const std::string& name, Origin namedAt) {
    return ComposedFile(name, namedAt, [this](const Node& node) -> std::optional<Node> {
        // A file cut short to nothing, or to its comments, would be an object with nothing in it: a scene that shows
        // nothing and never leads on.
        if (node.IsNull()) {
            mErrors.Add(node.Where(), "the file is empty");
            return std::nullopt;
        }
        return Object(node);
    });
}

std::optional<Node> Composer::AssetFile(std::string_view folder, const std::string& name, Origin namedAt) {
    return ComposedFile(Format("{}/{}", folder, name), namedAt, [&](const Node& node) { return Asset(folder, node); });
}

std::optional<Node> Composer::Asset(std::string_view folder, const Node& node) {
    Node asset = Node::Map({}, node.Where());
    for (const Node& name : BasesOf(node)) {
        const std::optional<Node> base = AssetFile(folder, name.Text(), name.Where());
        if (!base) return std::nullopt;
        asset = asset.MergedWith(base->Without("abstract"));
    }
    return node.IsMap() ? asset.MergedWith(node.Without("extends")) : node;
}

std::optional<Node> Composer::Object(const Node& node) {
    if (node.IsScalar()) return Object(Node::Map({{"extends", node}}, node.Where()));
    const int faults = mErrors.Faults();
    Node object = Node::Map({}, node.Where());
    for (const Node& name : BasesOf(node)) {
        const std::optional<Node> base = ObjectFile("templates/" + name.Text(), name.Where());
        if (!base) return std::nullopt;
        object = object.Entries().empty() ? base->Without("abstract") : Override(object, base->Without("abstract"));
    }
    object = Override(object, node);
    return mErrors.Faults() == faults ? std::optional(object) : std::nullopt;
}

Node Composer::Override(const Node& object, const Node& overlay) {
    if (!overlay.IsMap() && !overlay.IsNull()) mErrors.Add(overlay.Where(), "an object is a map, or a template's name");
    MapEditor edited(object);
    for (const auto& [key, value] : overlay.Entries()) {
        if (key == "children") {
            if (!value.IsMap()) mErrors.Add(value.Where(), "'children' is a map of objects by name");
            MapEditor children(edited.ValueOr(key));
            for (const auto& [path, child] : value.Entries()) OverrideChild(children, path, child);
            edited.Set(key, children.Map(children.Where()));
        } else if (IsComponentKey(key)) {
            OverrideComponent(edited, key, value);
        } else if (key != "extends") {
            edited.Set(key, edited.ValueOr(key).MergedWith(value));
        }
    }
    return edited.Map(overlay.Where());
}

void Composer::OverrideComponent(MapEditor& object, const std::string& key, Node overlay) {
    if (IsRemoval(overlay)) {
        if (!object.Find(key)) mErrors.Add(overlay.Where(), Format("there is no {} to remove", key));
        NoteRemoval(object, key, overlay);
        return object.Remove(key);
    }
    if (overlay.IsNull()) {
        // Written over an inherited component, a null would read as taking it away, and takes nothing.
        if (object.Find(key)) mErrors.Add(overlay.Where(), Format("a null leaves {} as it is: write removed", key));
        overlay = Node::Map({}, overlay.Where());
    }
    Node component = object.ValueOr(key);
    if (const Node* replaced = overlay.Find("replaces")) {
        const std::string& name = replaced->Text();
        if (!object.Find(name)) mErrors.Add(replaced->Where(), Format("there is no {} to replace", name));
        component = object.ValueOr(name);
        // The newcomer takes the other's place, so that the object's components keep their order.
        if (object.Find(key)) {
            object.Remove(name);
        } else {
            object.Rename(name, key);
        }
        NoteRemoval(object, name, *replaced);
        overlay = overlay.Without("replaces");
    }
    if (const Node* name = overlay.Find("style")) {
        if (!mStyles.Find(name->Text()))
            mErrors.Add(name->Where(), Format("the theme has no style '{}'", name->Text()));
        component = component.MergedWith(ValueOr(mStyles, name->Text()));
        overlay = overlay.Without("style");
    }
    for (const auto& [field, value] : overlay.Entries()) {
        const Node* inherited = component.Find(field);
        if (value.IsNull() && inherited && inherited->IsNull()) {
            mErrors.Add(value.Where(), Format("'{}' is null already in what this extends", field));
        }
    }
    object.Set(key, component.MergedWith(overlay));
}

void Composer::OverrideChild(MapEditor& children, const std::string& path, const Node& overlay) {
    const std::size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    const Node* child = children.Find(name);
    if (!child && (slash != std::string::npos || IsRemoval(overlay))) {
        return mErrors.Add(overlay.Where(), Format("there is no child '{}' to override", name));
    }
    if (slash != std::string::npos) {
        MapEditor grandchildren(ValueOr(*child, "children"));
        OverrideChild(grandchildren, path.substr(slash + 1), overlay);
        return children.Set(name, child->With("children", grandchildren.Map(grandchildren.Where())));
    }
    if (IsRemoval(overlay)) return children.Remove(name);
    if (child && overlay.IsNull()) {
        return mErrors.Add(overlay.Where(), Format("a null leaves the child '{}' as it is: write removed", name));
    }
    if (child && !overlay.IsScalar() && !overlay.Find("extends")) return children.Set(name, Override(*child, overlay));
    children.Set(name, Object(overlay).value_or(Node()));
}

}  // namespace engine
