#pragma once

#include "engine/base/ref.h"
#include "engine/content/errors.h"

namespace engine {

class Component;
class Content;
class SceneObject;

// Makes dormant objects out of content. A component meets it in OnBuild, to add the children that its fields imply.
class ObjectBuilder {
public:
    explicit ObjectBuilder(Content& content) : mContent(content) {}

    // Builds a child from a node written as any object in content is; empty after an error.
    Ref<SceneObject> AddChild(SceneObject& parent, std::string name, const Node& node);
    void Error(const Node& node, std::string_view message);
    Content& Source() const { return mContent; }

    // Gives `object` the properties, components and children of a composed node.
    void Fill(SceneObject& object, const Node& node);

private:
    Ref<SceneObject> AddComposedChild(SceneObject& parent, std::string name, const Node& node);
    Node ReadProperties(SceneObject& object, const Node& node);
    void AddComponent(SceneObject& object, const std::string& key, Node node, Node& looseFields,
                      const std::vector<Removal>& removals);

    Content& mContent;
};

}  // namespace engine
