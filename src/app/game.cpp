#include "app/game.h"

#include <future>

#include "app/checked_content.h"
#include "core/save/protected_int.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/online/stand_ins/event_journal.h"
#include "engine/render/picture_cache.h"
#include "engine/scene/scene.h"
#include "ui/loading/loading_screen.h"

namespace Zorvan3D {
namespace {

constexpr const char* BOOT_SCENE = "LoadingHomeScreen";
constexpr const char* EVENTS_FILE = "events.jsonl";
constexpr const char* PICTURES_FOLDER = "pictures";
constexpr const char* SETTINGS_FILE = "settings.yaml";

struct NetworkSettings {
    static constexpr std::string_view SECTION = "network";

    bool reachable = true;

    void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, reachable); }
};

std::unique_ptr<engine::Content> LoadContent(const Options& options) {
    const std::vector<std::filesystem::path> folders = options.ContentFolders();
    auto content = std::make_unique<engine::Content>(folders);
    if (!content->HasScene(BOOT_SCENE)) engine::Fail(engine::Format("{} has no scene {}", folders[0], BOOT_SCENE));
    const CheckedContent checked(content->Files());
    const bool isKnownSound = checked.IsKnownSound();
    content->LoadEverything(isKnownSound ? engine::Content::Scenes::KnownSound : engine::Content::Scenes::Build,
                            checked.ParsedFiles());
    if (!isKnownSound) CheckLoadingScenes(*content);
    content->Problems().FailIfAny();
    if (!isKnownSound) checked.Remember();
    return content;
}

std::unique_ptr<engine::Content> LoadContentAlongside(const Options& options, const std::function<void()>& alongside) {
    if (!alongside) return LoadContent(options);
    std::future<std::unique_ptr<engine::Content>> loading = std::async(std::launch::async, LoadContent, options);
    alongside();
    return loading.get();
}

}  // namespace

engine::Settings LoadSettings(const Options& options) {
    engine::Settings settings;
    std::vector<std::filesystem::path> folders = options.ContentFolders();
    if (options.settingsFile.empty()) folders.push_back(options.SaveFolder());
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        const bool isThere = std::filesystem::exists(folder / SETTINGS_FILE, error);
        if (error) engine::Fail(engine::Format("cannot read the folder {}: {}", folder, error.message()));
        if (isThere) settings.OverlayFile(folder / SETTINGS_FILE);
    }
    if (!options.settingsFile.empty()) settings.OverlayFile(options.settingsFile);
    return settings;
}

Game::Game(const Options& options, engine::Device& device, const std::function<void()>& alongside)
    : mSettings(LoadSettings(options)),
      mContent(LoadContentAlongside(options, alongside)),
      mStore(options.SaveFolder(), Zorvan3D_GameUtils::Int_ValueCheck()),
      mWorld({*mContent, device, mStore, mSettings}) {
    const std::optional<std::filesystem::path> cache = GameCacheFolder();
    engine::PictureCache::KeepIn(cache ? std::optional(*cache / PICTURES_FOLDER) : std::nullopt);
    device.SetScreenSize(options.screenSize.value_or(device.ScreenSize()));
    device.SetReachable(mSettings.Get<NetworkSettings>().reachable);
    engine::EventJournal::WriteTo(options.SaveFolder() / EVENTS_FILE);
    engine::LoadScene(BOOT_SCENE);
}

void Game::Close() {
    mWorld.Shutdown();
    if (mStore.HasUnsavedChanges()) engine::Fail("the latest progress could not be saved");
}

}  // namespace Zorvan3D
