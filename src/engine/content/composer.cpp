/*
 * Flattens authored objects and assets into plain nodes by resolving what they extend. Bases are
 * composed first, in the order listed, and the node's own entries are laid over them, so the last
 * word is the node's. Files are composed once and remembered by name. For objects, children and
 * components are overridden, replaced or removed one by one, and each removal is noted in the
 * result. Faults are gathered as composing goes on, and an object with any is dropped at the end.
 */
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
    // Starts from the removals noted so far, so that a second one doesn't wipe out the first.
    MapEditor removals(object.ValueOr(Composer::REMOVALS));
    removals.Set(key, removal);
    object.Set(Composer::REMOVALS, removals.Map(removal.Where()));
}

// `removal` is the line that took away the child at `path`, with all that lies below it, for a reference to any of
// them to point at.
void NoteTaken(MapEditor& taken, const std::string& path, const Node& child, const Node& removal) {
    // Taking away `Body` with a child `Eye` notes both `Body` and `Body/Eye`, each with the same
    // line.
    taken.Set(path, removal);
    if (const Node* below = child.Find("children")) {
        for (const auto& [name, grandchild] : below->Entries())
            NoteTaken(taken, Format("{}/{}", path, name), grandchild, removal);
    }
}

// Children's removals sit in a map of their own, keyed by path, apart from those of components.
void NoteChildRemoval(MapEditor& object, const std::string& path, const Node& child, const Node& removal) {
    MapEditor removals(object.ValueOr(Composer::REMOVALS));
    MapEditor taken(removals.ValueOr("children"));
    NoteTaken(taken, path, child, removal);
    removals.Set("children", taken.Map(removal.Where()));
    object.Set(Composer::REMOVALS, removals.Map(removal.Where()));
}

// The child that a path of names (`Body/Eye`) leads to in a map of children.
const Node* ChildAt(const MapEditor& children, std::string_view path) {
    std::size_t slash = path.find('/');
    const Node* child = children.Find(path.substr(0, slash));
    // For `Body/Eye` the first search found `Body`; this drops `Body/` from the path and looks for
    // `Eye` among its children. A missing step ends the walk with null.
    while (child && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        const Node* below = child->Find("children");
        slash = path.find('/');
        child = below ? below->Find(path.substr(0, slash)) : nullptr;
    }
    return child;
}

// The files that a node extends: one name, or a list of them.
std::span<const Node> BasesOf(const Node& node) {
    const Node* bases = node.Find("extends");
    if (!bases) return {};
    // A single name is seen as a list of one. The span points into the node, which must outlive
    // it.
    return bases->IsList() ? bases->Items() : std::span(bases, 1);
}

}  // namespace

bool Composer::IsComponentKey(std::string_view key) {
    // The cast matters, since isupper is undefined for a negative char.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

template <class Compose>
std::optional<Node> Composer::ComposedFile(const std::string& name, Origin namedAt, Compose compose) {
    // Failures are remembered too, so a broken file is not composed again for each node that names
    // it.
    if (const auto known = mComposed.find(name); known != mComposed.end()) {
        if (!known->second) mErrors.AddKnown();
        return known->second;
    }
    ContentFiles::File* file = mFiles.Find(name);
    if (!file || !file->IsYaml()) {
        mErrors.Add(namedAt, Format("there is no file {}.yaml", name));
        return std::nullopt;
    }
    // If A extends B and B extends A, A is still in progress when B asks for it. The cache can't
    // catch this, as a name enters it only once its composing is over.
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
    // The folder is part of the name, so assets of the same name in two folders stay apart in the
    // cache.
    return ComposedFile(Format("{}/{}", folder, name), namedAt, [&](const Node& node) { return Asset(folder, node); });
}

std::optional<Node> Composer::Asset(std::string_view folder, const Node& node) {
    Node asset = Node::Map({}, node.Where());
    for (const Node& name : BasesOf(node)) {
        const std::optional<Node> base = AssetFile(folder, name.Text(), name.Where());
        if (!base) return std::nullopt;
        // Being abstract belongs to the base alone and must not pass to what extends it.
        asset = asset.MergedWith(base->Without("abstract"));
    }
    // Anything but a map has no fields to merge, and stands as it is.
    return node.IsMap() ? asset.MergedWith(node.Without("extends")) : node;
}

std::optional<Node> Composer::Object(const Node& node) {
    return ObjectOf(node, Source::Authored);
}

std::optional<Node> Composer::ObjectOf(const Node& node, Source source) {
    // A bare name is short for a map that only extends it: `Door` means the template
    // templates/Door.
    if (node.IsScalar()) return ObjectOf(Node::Map({{"extends", node}}, node.Where()), source);
    // Override reports faults and carries on, so that one pass finds as many as it can. Comparing
    // the count at the end tells whether this object had any.
    const int faults = mErrors.Faults();
    Node object = Node::Map({}, node.Where());
    for (const Node& name : BasesOf(node)) {
        const std::optional<Node> base = ObjectFile("templates/" + name.Text(), name.Where());
        if (!base) return std::nullopt;
        // The first base is taken whole. Later ones are laid over it as composed nodes, because
        // they may rightly hold the removals key that an author may not write.
        object = object.Entries().empty() ? base->Without("abstract")
                                          : Override(object, base->Without("abstract"), Source::Composed);
    }
    object = Override(object, node, source);
    return mErrors.Faults() == faults ? std::optional(object) : std::nullopt;
}

// Composing keeps under this key what was taken away; written by an author, it would be taken for that, silently.
void Composer::RefuseRemovalsKey(const Node& authored) {
    if (const Node* key = authored.Find(REMOVALS)) {
        mErrors.Add(key->Where(),
                    Format("'{}' is no key of an object: write 'Name: {}' to take a child or a component away",
                           REMOVALS, REMOVALS));
    }
}

Node Composer::Override(const Node& object, const Node& overlay, Source source) {
    if (source == Source::Authored) RefuseRemovalsKey(overlay);
    // A null is let through as an object that adds nothing.
    if (!overlay.IsMap() && !overlay.IsNull()) mErrors.Add(overlay.Where(), "an object is a map, or a template's name");
    MapEditor edited(object);
    for (const auto& [key, value] : overlay.Entries()) {
        if (key == "children") {
            if (!value.IsMap()) mErrors.Add(value.Where(), "'children' is a map of objects by name");
            MapEditor children(edited.ValueOr(key));
            for (const auto& [path, child] : value.Entries()) {
                // The child has to be looked up and noted before OverrideChild takes it away. If
                // it isn't there, OverrideChild reports that.
                const Node* taken = IsRemoval(child) ? ChildAt(children, path) : nullptr;
                if (taken) NoteChildRemoval(edited, path, *taken, child);
                OverrideChild(children, path, child, source);
            }
            // The children were edited apart from the object, so they must be put back once all
            // are done.
            edited.Set(key, children.Map(children.Where()));
        } else if (IsComponentKey(key)) {
            // A key with a capital is a component. Of the rest, `extends` is left out, having been
            // resolved already, and others are merged.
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
        // The newcomer starts from the fields of the component it replaces, even if one of its own
        // name was inherited. They must be read before the entry is removed or renamed.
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
        // A style goes over the inherited fields but under those written here, which are merged
        // last. An unknown style counts as an empty one, so that checking goes on.
        component = component.MergedWith(ValueOr(mStyles, name->Text()));
        overlay = overlay.Without("style");
    }
    for (const auto& [field, value] : overlay.Entries()) {
        const Node* inherited = component.Find(field);
        // A null may clear an inherited value, but over another null it does nothing.
        if (value.IsNull() && inherited && inherited->IsNull()) {
            mErrors.Add(value.Where(), Format("'{}' is null already in what this extends", field));
        }
    }
    object.Set(key, component.MergedWith(overlay));
}

void Composer::OverrideChild(MapEditor& children, const std::string& path, const Node& overlay, Source source) {
    const std::size_t slash = path.find('/');
    const std::string name = path.substr(0, slash);
    const Node* child = children.Find(name);
    // Only a plain name may bring in a new child. A longer path or a removal needs one that
    // exists.
    if (!child && (slash != std::string::npos || IsRemoval(overlay))) {
        return mErrors.Add(overlay.Where(), Format("there is no child '{}' to override", name));
    }
    if (slash != std::string::npos) {
        MapEditor grandchildren(ValueOr(*child, "children"));
        // Each call takes one name off the path: `Body/Eye` edits `Eye` within the children of
        // `Body`, and the changed map is then put back into `Body`.
        OverrideChild(grandchildren, path.substr(slash + 1), overlay, source);
        return children.Set(name, child->With("children", grandchildren.Map(grandchildren.Where())));
    }
    if (IsRemoval(overlay)) return children.Remove(name);
    if (child && overlay.IsNull()) {
        return mErrors.Add(overlay.Where(), Format("a null leaves the child '{}' as it is: write removed", name));
    }
    // A map that extends nothing refines the inherited child. A template's name or an `extends`
    // composes a new child, which replaces the old one whole.
    if (child && !overlay.IsScalar() && !overlay.Find("extends"))
        return children.Set(name, Override(*child, overlay, source));
    // A child that fails leaves an empty node, so that the remaining entries are still checked.
    children.Set(name, ObjectOf(overlay, source).value_or(Node()));
}

}  // namespace engine
