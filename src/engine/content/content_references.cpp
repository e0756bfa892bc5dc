/*
 * Fills the references to objects that were queued while their trees were being built. A path that
 * starts with `templates/` leads into a template, loaded at need; any other is looked up from the
 * object that holds the reference, its scope. Exactly one object has to match. When none does, the
 * removals noted during this load are searched, so that the error can point at the line that took
 * the object away.
 */
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

constexpr std::string_view TEMPLATE_PREFIX = "templates/";

// Tries the path from `top` and from every object below it: `arm/hand` is found when tried from
// `body`, though from the root it would be `body/arm/hand`.
void CollectMatches(SceneObject& top, std::string_view path, std::vector<SceneObject*>& matches) {
    if (const Ref<SceneObject> match = top.FindChild(path)) matches.push_back(match.Get());
    for (int i = 0; i < top.ChildCount(); ++i) CollectMatches(*top.Child(i), path, matches);
}

// The whole path from `top` wins; failing that, the path may begin at any depth.
std::vector<SceneObject*> MatchesBelow(SceneObject& top, std::string_view path) {
    if (const Ref<SceneObject> exact = top.FindChild(path)) return {exact.Get()};
    std::vector<SceneObject*> matches;
    CollectMatches(top, path, matches);
    return matches;
}

std::string Joined(const std::string& path, std::string_view below) {
    return path.empty() ? std::string(below) : path + "/" + std::string(below);
}

// Several matches are as much an error as none; the message names the first two.
SceneObject* OnlyMatch(const std::vector<SceneObject*>& matches, const Node& path, Errors& errors) {
    if (matches.size() == 1) return matches.front();
    errors.Add(path.Where(),
               matches.empty() ? Format("there is no object '{}'", path.Text())
                               : Format("'{}' could be {} or {}", path.Text(), matches[0]->Path(), matches[1]->Path()));
    return nullptr;
}

}  // namespace

// The object may not be built yet, so nothing is looked up here. The slot and the scope must both
// live until the outermost Load binds them.
void Content::BindObjectLater(const RefSlot& slot, const Node& path, SceneObject* scope) {
    mPendingReferences.push_back({slot, path, scope});
}

void Content::BindObject(const PendingReference& reference) {
    const RefSlot& slot = reference.slot;
    SceneObject* object = FindObject(reference.path, reference.scope);
    // The object itself is tried first, then its components in order, and the first that fits the
    // slot's type is taken. A null object was reported by FindObject.
    if (!object || slot.bind(slot.ref, *object)) return;
    for (const auto& component : object->mComponents) {
        if (slot.bind(slot.ref, *component)) return;
    }
    mErrors.Add(reference.path.Where(), Format("'{}' has no {}", reference.path.Text(), NameOfType(*slot.type)));
}

SceneObject* Content::FindBelow(SceneObject& top, const Node& path) {
    return OnlyMatch(MatchesBelow(top, path.Text()), path, mErrors);
}

SceneObject* Content::FindObject(const Node& path, SceneObject* scope) {
    const std::string& text = path.Text();
    if (text.starts_with(TEMPLATE_PREFIX)) {
        const std::size_t mark = text.find('#');
        // `templates/enemies/knife#blade/tip` loads the template `enemies/knife` and looks for
        // `blade/tip` below its root. Without a mark, substr takes the whole text, and the
        // reference is to the root.
        SceneObject* root = TemplateOfFile(text.substr(0, mark).substr(TEMPLATE_PREFIX.size()), path.Where());
        if (!root || mark == std::string::npos) return root;
        // The shortened path keeps the origin of the reference, so an error still points at its
        // line.
        return FindBelow(*root, Node::Plain(text.substr(mark + 1), path.Where()));
    }
    std::vector<SceneObject*> matches;
    if (scope && text.starts_with('.')) {
        // A path with a leading dot is tried from the scope alone, with no search further up or
        // down.
        if (const Ref<SceneObject> match = scope->FindChild(text)) matches = {match.Get()};
    } else {
        // Climbs from the scope, and the nearest object with a match below it wins, so a `door` in
        // the same room comes before one elsewhere. Two matches at one level also end the climb,
        // and OnlyMatch refuses them. Stopping at the template stage keeps a template from finding
        // objects of another.
        for (SceneObject* top = scope; top && top != mTemplateStage.get() && matches.empty(); top = top->mParent) {
            matches = MatchesBelow(*top, text);
        }
    }
    // What the reference names may be there in the file that it stands in, and taken away in one that extends it.
    const ChildRemoval* removal = matches.empty() && scope ? RemovalOf(text, *scope) : nullptr;
    if (!removal) return OnlyMatch(matches, path, mErrors);
    mErrors.Add(removal->origin, Format("this takes away '{}', which {} refers to", text, path.Where().Text()));
    return nullptr;
}

// The holder is kept as a bare pointer, and has to live until Load clears the list.
void Content::NoteChildRemoval(const SceneObject& holder, std::string path, Origin origin) {
    mRemovedChildren.push_back({&holder, std::move(path), origin});
}

// Where a search for a tail of a path ends, the stage of its scene or its template's root, and the path from there.
std::pair<const SceneObject*, std::string> Content::PlaceInOutermost(const SceneObject& object) const {
    std::string path;
    const SceneObject* at = &object;
    // The template stage does not count as a parent, or all templates would share one outermost
    // object. For the outermost object itself the path stays empty.
    for (; at->mParent && at->mParent != mTemplateStage.get(); at = at->mParent) path = Joined(at->mName, path);
    return {at, path};
}

const Content::ChildRemoval* Content::RemovalOf(const std::string& path, const SceneObject& scope) const {
    const bool isFromScope = path.starts_with("./");
    if (path.starts_with('.') && !isFromScope) return nullptr;  // `.` and `..` name no child
    const auto [outermost, scopePath] = PlaceInOutermost(scope);
    const std::string wanted = isFromScope ? Joined(scopePath, std::string_view(path).substr(2)) : path;
    for (const ChildRemoval& removal : mRemovedChildren) {
        const auto [holderOutermost, holderPath] = PlaceInOutermost(*removal.holder);
        const std::string taken = Joined(holderPath, removal.path);
        const bool isNamed = taken == wanted || (!isFromScope && taken.ends_with("/" + wanted));
        // Removals from another scene or template do not count, even when their paths agree.
        if (holderOutermost == outermost && isNamed) return &removal;
    }
    return nullptr;
}

}  // namespace engine
