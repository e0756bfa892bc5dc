/*
 * Turns the indexed content files into templates and scenes, and gathers what is wrong in one list
 * of errors. The constructor reads layers, tags, colors and styles first, so that they are there
 * for all later loading. Building runs as a step inside Load, which binds the queued references
 * and runs the queued checks once the outermost step is done. Templates share one stage and are
 * cached by name, while each scene gets a stage of its own. Success is judged by comparing the
 * count of faults before and after.
 */
#include "engine/content/content.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/content/object_builder.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

// The order of the layers matters: a layer's place in the list becomes its number.
struct LayersFile {
    std::vector<std::string> layers;
    std::vector<std::string> tags;

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, layers, tags); }
};

struct ThemeFile {
    Node colors;
    Node styles;

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, colors, styles); }
};

// A missing file and one that does not parse both give a default record, but only the second
// leaves an error, from Parse.
template <class Record>
Record ReadFileIfPresent(Content& content, std::string_view name) {
    Record record;
    ContentFiles::File* file = content.Files().Find(name);
    if (const std::optional<Node> node = file ? content.Files().Parse(*file) : std::nullopt) {
        Reader(content.Problems()).Read(record, *node);
    }
    return record;
}

}  // namespace

Content::Content(const std::vector<std::filesystem::path>& folders)
    : mFiles(folders, mErrors), mComposer(mFiles, mErrors), mTemplateStage(SceneObject::NewStage("templates")) {
    ReadLayersAndTheme();
    for (const std::string& path : mFiles.NamesIn("scenes")) {
        // Only the last part of the path names a scene: `caves/deep` is the scene `deep`. Without
        // a slash, rfind gives npos, and adding one wraps to 0, which keeps the whole name.
        const std::string name = path.substr(path.rfind('/') + 1);
        // emplace leaves an earlier entry alone, so of two scenes with one name the first in path
        // order stays.
        if (!mScenes.emplace(name, "scenes/" + path).second) {
            mErrors.Add(mFiles.Find("scenes/" + path)->origin, Format("there is another scene named {}", name));
        }
    }
}

// Defined here because the header only declares SceneObject, and destroying the template stage
// needs the whole type.
Content::~Content() = default;

void Content::ReadLayersAndTheme() {
    LayersFile names = ReadFileIfPresent<LayersFile>(*this, "layers");
    if (names.layers.size() > Layer::COUNT) {
        mErrors.Add(mFiles.Find("layers")->origin, Format("there can be {} layers at most", Layer::COUNT));
        // Cut down, so that NamedLayer cannot give an index of Layer::COUNT or above.
        names.layers.resize(Layer::COUNT);
    }
    mLayers = std::move(names.layers);
    mTags = std::move(names.tags);

    const ThemeFile theme = ReadFileIfPresent<ThemeFile>(*this, "theme");
    mComposer.SetStyles(theme.styles);
    for (const auto& [name, value] : theme.colors.Entries()) {
        Color color;
        Reader(*this, nullptr).Read(color, value);
        mColors[name] = color;
    }
}

std::optional<Color> Content::NamedColor(std::string_view name) const {
    const auto found = mColors.find(name);
    return found == mColors.end() ? std::nullopt : std::optional(found->second);
}

// With the layers ground, walls and sky, `walls` gives Layer{1}. Of two equal names the first
// counts.
std::optional<Layer> Content::NamedLayer(std::string_view name) const {
    const auto found = std::ranges::find(mLayers, name);
    if (found == mLayers.end()) return std::nullopt;
    return Layer{static_cast<int>(found - mLayers.begin())};
}

bool Content::HasTag(std::string_view tag) const {
    return std::ranges::find(mTags, tag) != mTags.end();
}

void Content::Load(const std::function<void()>& step) {
    // A nested call only runs its step, and leaves binding and checks to the outermost one, when
    // the objects are all there.
    if (std::exchange(mIsLoading, true)) return step();
    const int faults = mErrors.Faults();
    step();
    // Binding may load another template, which queues more references at the back. A deque keeps
    // the front element in place meanwhile, and it is popped only once it is bound.
    for (; !mPendingReferences.empty(); mPendingReferences.pop_front()) BindObject(mPendingReferences.front());
    // The removals point at objects that the caller may destroy after this load, so they must not
    // outlast it.
    mRemovedChildren.clear();
    mIsLoading = false;

    // Rules assume that every reference is filled, so they wait until the plain errors are mended.
    const std::vector<PendingCheck> checks = std::exchange(mPendingChecks, {});
    // The queue is already emptied, so after a fault these checks are dropped, not put off to the
    // next load.
    if (mErrors.Faults() != faults) return;
    for (const auto& [subject, origin, removals] : checks) {
        const Report report(mErrors, origin, removals);
        // An exception from one check becomes an error at its subject's line, and the other checks
        // still run.
        try {
            if (const auto* asset = dynamic_cast<const Asset*>(subject)) asset->Check(report);
            if (const auto* component = dynamic_cast<const Component*>(subject)) component->Check(report);
        } catch (const std::exception& error) {
            report.Error(error.what());
        }
    }
}

// Keeps a bare pointer, so the subject has to live until the outermost Load has run its checks.
void Content::NoteLoaded(const ClassInfo& info, Tracked& subject, Origin origin, std::vector<Removal> removals) {
    mPlacedClasses.insert(&info);
    mPendingChecks.push_back({&subject, origin, std::move(removals)});
}

// The file must exist, since the result of Find is used untested; callers take the name from
// NamesIn. The flag is read from the file's own tree, before composing, so it is not taken over
// from what the file extends.
bool Content::IsAbstract(std::string_view folder, const std::string& name) {
    ContentFiles::File& file = *mFiles.Find(Format("{}/{}", folder, name));
    const std::optional<Node> node = file.IsYaml() ? mFiles.Parse(file) : std::nullopt;
    const Node* flag = node ? node->Find("abstract") : nullptr;
    return flag && flag->Text() == "true";
}

std::vector<std::string> Content::TemplateNames() {
    std::vector<std::string> names = mFiles.NamesIn("templates");
    std::erase_if(names, [this](const std::string& name) { return IsAbstract("templates", name); });
    return names;
}

Ref<SceneObject> Content::LoadTemplate(const std::string& name) {
    SceneObject* root = nullptr;
    Load([&] { root = TemplateOfFile(name, Origin::Of("templates", 0)); });
    return root;
}

Ref<SceneObject> Content::BuildTemplate(std::string name, const Node& node) {
    Ref<SceneObject> root;
    Load([&] { root = ObjectBuilder(*this).AddChild(*mTemplateStage, std::move(name), node); });
    return root;
}

// The map is filled only after Fill. References to objects wait in the queue until then, so two
// templates that name each other find each other here.
SceneObject* Content::TemplateOfFile(const std::string& name, Origin namedAt) {
    if (const auto known = mTemplates.find(name); known != mTemplates.end()) {
        if (!known->second) mErrors.AddKnown();
        return known->second;
    }
    const int faults = mErrors.Faults();
    const std::optional<Node> node = mComposer.ObjectFile("templates/" + name, namedAt);
    if (!node) return nullptr;
    SceneObject& root = *mTemplateStage->AddChild(name.substr(name.rfind('/') + 1));
    ObjectBuilder(*this).Fill(root, *node);
    return mTemplates[name] = mErrors.Faults() == faults ? &root : nullptr;
}

std::vector<std::string> Content::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : mScenes) names.push_back(name);
    return names;
}

std::unique_ptr<SceneObject> Content::BuildScene(const std::string& name) {
    const int faults = mErrors.Faults();
    std::unique_ptr<SceneObject> stage = SceneObject::NewStage(name);
    Load([&] {
        // An unknown name still goes to the composer as a path, so that the composer reports it.
        const std::string file = HasScene(name) ? mScenes.at(name) : "scenes/" + name;
        if (const auto node = mComposer.ObjectFile(file, Origin::Of("scenes", 0)))
            ObjectBuilder(*this).Fill(*stage, *node);
    });
    // Compared after Load has returned, so that faults from binding and from the checks also
    // discard the stage.
    return mErrors.Faults() == faults ? std::move(stage) : nullptr;
}

void Content::LoadEverything(Scenes scenes, const std::optional<KeptTrees>& kept) {
    mFiles.ParseAll(kept);
    std::set<std::string_view> folders{Asset::FOLDER};
    for (const ClassInfo* info : RegisteredClasses()) {
        if (!info->folder.empty()) folders.insert(info->folder);
    }
    for (const std::string_view folder : folders) LoadFolder(folder);
    for (const std::string& name : TemplateNames()) LoadTemplate(name);
    // Classes that only scenes use have not been noted at this point, so UnplacedClasses would
    // list them.
    if (scenes == Scenes::KnownSound) return;
    // The scenes are thrown away at once; what stays is their errors, and the templates and assets
    // that they loaded.
    for (const auto& [name, file] : mScenes) BuildScene(name);
}

std::vector<std::string> Content::UnplacedClasses() const {
    std::vector<std::string> names;
    for (const ClassInfo* info : RegisteredClasses()) {
        if (!mPlacedClasses.contains(info)) names.push_back(info->name);
    }
    return names;
}

}  // namespace engine
