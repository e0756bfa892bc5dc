/*
 * Finds or makes the asset that a slot asks for: a scalar node names a file, and any other node is
 * the asset itself, written in place. Both ways compose the node, create the object in NewAsset
 * and fill it in ReadAsset, and both remember the result, with null for a failure. The list of
 * assets owns every object made here, failed ones too, so the bare pointers in the maps and in the
 * queue of checks stay valid.
 */
#include <algorithm>

#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/content/yaml.h"

namespace engine {
namespace {

// The class for a file that names none. Null when the folder has no default, and then NewAsset
// asks for a `class`.
ClassInfo* UsualClassOf(std::string_view folder) {
    const auto classes = RegisteredClasses();
    const auto found = std::ranges::find_if(
        classes, [&](const ClassInfo* info) { return info->isFolderDefault && info->folder == folder; });
    return found == classes.end() ? nullptr : *found;
}

}  // namespace

// A null asset has had its error already, so the slot is just left as it is. An asset of the wrong
// type is an error at the node that refers to it.
void Content::BindAsset(const RefSlot& slot, const Node& node) {
    Asset* asset = node.IsScalar() ? AssetOfFile(slot.assetFolder, node) : InlineAssetOf(slot, node);
    if (asset && !slot.bind(slot.ref, *asset)) {
        mErrors.Add(node.Where(),
                    Format("expected a {}, not a {}", NameOfType(*slot.type), NameOfType(typeid(*asset))));
    }
}

// Every build of a scene reads the same nodes, and would otherwise add their assets again, to live for the whole run.
Asset* Content::InlineAssetOf(const RefSlot& slot, const Node& node) {
    // The slot's type is part of the key because it picks the class when the node names none, so
    // one node may give different assets to different slots.
    const InlineAssetKey key(node.Identity(), slot.assetFolder, slot.type);
    if (const auto known = mInlineAssets.find(key); known != mInlineAssets.end()) {
        if (!known->second.asset) mErrors.AddKnown();
        return known->second.asset;
    }
    Asset* asset = nullptr;
    if (const std::optional<Node> composed = mComposer.Asset(slot.assetFolder, node)) {
        asset = NewAsset(slot.assetFolder, *composed, FindClass(*slot.type));
        if (asset && !ReadAsset(*asset, *composed)) asset = nullptr;
    }
    mInlineAssets[key] = {node, asset};
    return asset;
}

std::vector<Ref<Asset>> Content::LoadFolder(std::string_view folder) {
    std::vector<Ref<Asset>> assets;
    for (const std::string& name : mFiles.NamesIn(folder)) {
        // Each file gets its own Load, so that a fault in one does not drop the checks of the
        // others. One that fails leaves an empty Ref in the list.
        if (!IsAbstract(folder, name)) Load([&] { assets.emplace_back(AssetOfFile(folder, Node::Plain(name))); });
    }
    return assets;
}

Asset* Content::AssetOfFile(std::string_view folder, const Node& name) {
    const std::string path = Format("{}/{}", folder, name.Text());
    if (const auto known = mAssetsByFile.find(path); known != mAssetsByFile.end()) {
        if (!known->second) mErrors.AddKnown();
        return known->second;
    }
    const ContentFiles::File* file = mFiles.Find(path);
    if (!file) {
        mErrors.Add(name.Where(), Format("there is no '{}' in {}/", name.Text(), folder));
        return nullptr;
    }

    // Listed before it is read, since what it refers to may refer back to it.
    Asset*& asset = mAssetsByFile[path];
    // A file that is not YAML becomes one quoted node with its whole text, which ReadAsset hands
    // to ReadText.
    const std::optional<Node> node = file->IsYaml() ? mComposer.AssetFile(folder, name.Text(), name.Where())
                                                    : Node::Quoted(ReadContentFile(*file, mErrors), file->origin);
    // From here on a reference back to this file gets this same asset, still unread. `asset`
    // refers into a std::map, so entries added by nested loads do not move it.
    if (node) asset = NewAsset(folder, *node, UsualClassOf(folder));
    if (!asset) return nullptr;
    asset->mAssetName = name.Text();
    if (!ReadAsset(*asset, *node)) asset = nullptr;
    return asset;
}

Asset* Content::NewAsset(std::string_view folder, const Node& node, ClassInfo* usualClass) {
    const Node* name = node.Find("class");
    const ClassInfo* info = name ? FindClass(name->Text()) : usualClass;
    if (!info || info->folder != folder) {
        mErrors.Add(
            name ? name->Where() : node.Where(),
            name ? Format("there is no asset class {} in {}/", name->Text(), folder) : "this asset needs a 'class'");
        return nullptr;
    }
    // The cast is not checked at run time; it relies on classes with a folder being assets.
    auto& asset = static_cast<Asset&>(*mAssets.emplace_back(info->create()));
    asset.mOrigin = node.Where();
    NoteLoaded(*info, asset, node.Where());
    return &asset;
}

bool Content::ReadAsset(Asset& asset, const Node& node) {
    const int faults = mErrors.Faults();
    const Report report(mErrors, node.Where());
    if (node.IsQuoted()) {
        asset.ReadText(node.Text(), report);
    } else {
        // These two keys are for NewAsset and IsAbstract, and are not fields of the asset.
        Reader(*this, nullptr).ReadRecord(asset, node.IsMap() ? node.Without("class").Without("abstract") : node);
    }
    // OnLoaded runs only on an asset read without faults, and a fault that it reports fails the
    // asset too. References to objects may still be queued at this point.
    if (mErrors.Faults() == faults) asset.OnLoaded(report);
    return mErrors.Faults() == faults;
}

}  // namespace engine
