#pragma once

#include <map>

#include "engine/content/content_files.h"

namespace engine {

// Works out `extends`, overrides by path and styles, so that what is left of an object or an asset is one plain map.
class Composer {
public:
    Composer(ContentFiles& files, Errors& errors) : mFiles(files), mErrors(errors) {}

    void SetStyles(Node styles) { mStyles = std::move(styles); }

    // Each of these gives nothing after an error.
    std::optional<Node> ObjectFile(const std::string& name, Origin namedAt);
    std::optional<Node> AssetFile(std::string_view folder, const std::string& name, Origin namedAt);
    std::optional<Node> Object(const Node& node);
    std::optional<Node> Asset(std::string_view folder, const Node& node);

    // In an object, a key with a capital first letter names a component.
    static bool IsComponentKey(std::string_view key);
    // A composed object keeps here, by their keys, the components that it took away from what it extends, and under
    // `children`, by their paths, the children and all below them, each at the line that did, for a rule or a
    // reference that misses one to point at. An author cannot write it.
    static constexpr std::string_view REMOVALS = "removed";

private:
    template <class Compose>
    std::optional<Node> ComposedFile(const std::string& name, Origin namedAt, Compose compose);

    // Whether a node is as a file has it, or as composing left it, with what it keeps of the removals.
    enum class Source { Authored, Composed };

    std::optional<Node> ObjectOf(const Node& node, Source source);
    void RefuseRemovalsKey(const Node& authored);
    Node Override(const Node& object, const Node& overlay, Source source);
    void OverrideComponent(MapEditor& object, const std::string& key, Node overlay);
    void OverrideChild(MapEditor& children, const std::string& path, const Node& overlay, Source source);

    ContentFiles& mFiles;
    Errors& mErrors;
    Node mStyles;
    std::map<std::string, std::optional<Node>, std::less<>> mComposed;
    std::vector<std::string> mInProgress;
};

}  // namespace engine
