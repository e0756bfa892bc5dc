#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

constexpr std::string_view TEMPLATE_PREFIX = "templates/";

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

SceneObject* OnlyMatch(const std::vector<SceneObject*>& matches, const Node& path, Errors& errors) {
    if (matches.size() == 1) return matches.front();
    errors.Add(path.Where(),
               matches.empty() ? Format("there is no object '{}'", path.Text())
                               : Format("'{}' could be {} or {}", path.Text(), matches[0]->Path(), matches[1]->Path()));
    return nullptr;
}

}  // namespace

void Content::BindObjectLater(const RefSlot& slot, const Node& path, SceneObject* scope) {
    mPendingReferences.push_back({slot, path, scope});
}

void Content::BindObject(const PendingReference& reference) {
    const RefSlot& slot = reference.slot;
    SceneObject* object = FindObject(reference.path, reference.scope);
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
        SceneObject* root = TemplateOfFile(text.substr(0, mark).substr(TEMPLATE_PREFIX.size()), path.Where());
        if (!root || mark == std::string::npos) return root;
        return FindBelow(*root, Node::Plain(text.substr(mark + 1), path.Where()));
    }
    std::vector<SceneObject*> matches;
    if (scope && text.starts_with('.')) {
        if (const Ref<SceneObject> match = scope->FindChild(text)) matches = {match.Get()};
    } else {
        for (; scope && scope != mTemplateStage.get() && matches.empty(); scope = scope->mParent) {
            matches = MatchesBelow(*scope, text);
        }
    }
    return OnlyMatch(matches, path, mErrors);
}

}  // namespace engine
