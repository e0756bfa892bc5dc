#pragma once

#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

#include "engine/content/asset.h"
#include "engine/content/composer.h"
#include "engine/scene/layer.h"

namespace engine {

class Component;
class SceneObject;

// Everything authored: scenes, templates and assets, each parsed on first use and kept for the whole run. Loading
// throws nothing: what is wrong goes to Problems(), and what could not be loaded is empty.
class Content {
public:
    // A file in a later folder hides the one of the same name in an earlier folder.
    explicit Content(const std::vector<std::filesystem::path>& folders);
    ~Content();

    Errors& Problems() { return mErrors; }
    ContentFiles& Files() { return mFiles; }

    enum class Scenes { Build, KnownSound };
    // Loads every asset and template, and builds every scene once, so that Problems() is complete. A scene is built
    // anew each time that it is loaded, so scenes known to be sound, from an earlier check of the same files, may be
    // left until then.
    void LoadEverything(Scenes scenes = Scenes::Build, const std::optional<KeptTrees>& kept = {});
    // The registered classes that nothing loaded so far uses.
    std::vector<std::string> UnplacedClasses() const;

    template <class T>
    Ref<T> LoadAsset(const std::string& name) {
        Ref<T> asset;
        Load([&] { BindAsset(field_types::SlotOf(asset), Node::Plain(name, Origin::Of(T::FOLDER, 0))); });
        return asset;
    }

    // Every asset in T's folder that is a T, in the order of their names.
    template <class T>
    std::vector<Ref<T>> LoadAssets() {
        std::vector<Ref<T>> assets;
        for (const Ref<Asset>& asset : LoadFolder(T::FOLDER)) {
            if (const Ref<T> match = asset.As<T>()) assets.push_back(match);
        }
        return assets;
    }

    Ref<SceneObject> LoadTemplate(const std::string& name);
    // A template that no file holds, from a node written as any object is.
    Ref<SceneObject> BuildTemplate(std::string name, const Node& node);
    std::vector<std::string> TemplateNames();
    bool HasTemplate(const std::string& name) const {
        const std::vector<std::string> names = mFiles.NamesIn("templates");
        return std::ranges::find(names, name) != names.end();
    }

    bool HasScene(std::string_view name) const { return mScenes.contains(name); }
    std::vector<std::string> SceneNames() const;
    // A new dormant stage that holds the scene's objects; empty after an error.
    std::unique_ptr<SceneObject> BuildScene(const std::string& name);

    std::optional<Color> NamedColor(std::string_view name) const;
    std::optional<Layer> NamedLayer(std::string_view name) const;
    bool HasTag(std::string_view tag) const;

private:
    friend class ObjectBuilder;
    friend class Reader;

    struct PendingReference {
        RefSlot slot;
        Node path;
        SceneObject* scope;
    };

    // An asset written out in place. Its node is kept, so that no other node takes over its identity.
    struct InlineAsset {
        Node node;
        Asset* asset;  // null for one that failed
    };
    using InlineAssetKey = std::tuple<const void*, std::string_view, const std::type_info*>;

    // A child that a template took away from what it extends.
    struct ChildRemoval {
        const SceneObject* holder;  // the object that it was below
        std::string path;           // from the holder
        Origin origin;              // the line that took it away
    };

    struct PendingCheck {
        Tracked* subject;
        Origin origin;
        std::vector<Removal> removals;  // of a component's object
    };

    void ReadLayersAndTheme();
    // Runs a loading step. The outermost one then binds the references to objects, and checks all that is new.
    void Load(const std::function<void()>& step);
    void NoteLoaded(const ClassInfo& info, Tracked& subject, Origin origin, std::vector<Removal> removals = {});
    bool IsAbstract(std::string_view folder, const std::string& name);

    void BindAsset(const RefSlot& slot, const Node& node);
    Asset* InlineAssetOf(const RefSlot& slot, const Node& node);
    std::vector<Ref<Asset>> LoadFolder(std::string_view folder);
    Asset* AssetOfFile(std::string_view folder, const Node& name);
    Asset* NewAsset(std::string_view folder, const Node& node, ClassInfo* usualClass);
    bool ReadAsset(Asset& asset, const Node& node);

    void BindObjectLater(const RefSlot& slot, const Node& path, SceneObject* scope);
    void BindObject(const PendingReference& reference);
    SceneObject* TemplateOfFile(const std::string& name, Origin namedAt);
    SceneObject* FindObject(const Node& path, SceneObject* scope);
    void NoteChildRemoval(const SceneObject& holder, std::string path, Origin origin);
    // The removal that took away what a reference from `scope` would have found, if one did.
    const ChildRemoval* RemovalOf(const std::string& path, const SceneObject& scope) const;
    std::pair<const SceneObject*, std::string> PlaceInOutermost(const SceneObject& object) const;
    SceneObject* FindBelow(SceneObject& top, const Node& path);

    Errors mErrors;
    ContentFiles mFiles;
    Composer mComposer;
    std::vector<std::string> mLayers;
    std::vector<std::string> mTags;
    std::map<std::string, Color, std::less<>> mColors;
    std::map<std::string, std::string, std::less<>> mScenes;  // file by scene name

    std::vector<std::unique_ptr<Tracked>> mAssets;
    std::map<std::string, Asset*> mAssetsByFile;  // null for one that failed
    std::map<InlineAssetKey, InlineAsset> mInlineAssets;
    std::unique_ptr<SceneObject> mTemplateStage;
    std::map<std::string, SceneObject*> mTemplates;  // null for one that failed
    std::set<const ClassInfo*> mPlacedClasses;

    bool mIsLoading = false;
    std::deque<PendingReference> mPendingReferences;
    std::vector<ChildRemoval> mRemovedChildren;  // of what is loading, for its references
    std::vector<PendingCheck> mPendingChecks;
};

}  // namespace engine
