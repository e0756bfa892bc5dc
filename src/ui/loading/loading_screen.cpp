/*
 * Carries the player from one scene to the next behind a picture and a moving bar. The base class
 * draws the picture, waits, and then asks its subclass for a scene name, which it hands to the
 * load coroutine. That chain starts in the base's OnFirstFrame, so a subclass that overrides it
 * must call it or the screen never leads on. The home screen chooses by tutorial progress, the
 * match screen by game mode. Separately, CheckLoadingScenes builds the two loading scenes and
 * reports one that does not hold exactly its own screen.
 */
#include "ui/loading/loading_screen.h"

#include <fstream>

#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/lookup.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/online/app_update.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "match/effects/effect_random.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_LoadingHomeScreen);
ENGINE_REGISTER(Zorvan3D_LoadingGameplay);

using Scenes = Zorvan3D_LoadSceneManager;

void LoadingScreen::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, imgLoadingBar, waitDurationsForStartToLoad, _background1, _background2, _mainBackground,
                  _titleRect, _backgroundSprites, _mainBackgroundSprites, _titleAnchorPosition);
    // The second background is not listed, because RandomBackground does without it when it is
    // null.
    fields.Need(imgLoadingBar, _background1, _mainBackground, _titleRect, _backgroundSprites, _mainBackgroundSprites,
                _titleAnchorPosition);
}

void LoadingScreen::Check(const engine::Report& report) const {
    report.Require(imgLoadingBar.Get(), "a loading screen needs its bar");
    // RandomBackground draws an index from the backgrounds and uses it in the other two lists as
    // well, so the shorter of those must reach as far. With 4 backgrounds, 5 main pictures and 3
    // titles, the minimum is 3 and the fault is reported: index 3 would run past the titles.
    report.Require(std::min(_mainBackgroundSprites.size(), _titleAnchorPosition.size()) >= _backgroundSprites.size(),
                   "each background needs a main picture and a title position");
}

namespace {

// Where a cut-off file ends, which is where its screen would have come.
engine::Origin LastLineOf(const engine::ContentFiles::File& file) {
    std::ifstream text(file.path);
    int lines = 0;
    for (std::string line; std::getline(text, line);) ++lines;
    return engine::Origin::Of(file.origin.file, std::max(lines, 1));
}

template <class Screen, class Other>
void CheckLoadingScene(engine::Content& content, const std::string& scene, std::string_view screen) {
    engine::ContentFiles::File* file = content.Files().Find("scenes/" + scene);
    // A scene that has no file or can't be built returns here without adding this check's error.
    if (!file) return;
    const auto stage = content.BuildScene(scene);
    if (!stage) return;
    // Inactive objects count too, so a screen that is merely switched off is still found. Two
    // screens of the right kind fail as surely as none, and so does one of the other kind beside
    // it.
    const bool isSound = Count(stage->GetComponentsInChildren<Screen>(engine::Inactive::Include)) == 1 &&
                         Count(stage->GetComponentsInChildren<Other>(engine::Inactive::Include)) == 0;
    if (isSound) return;
    const engine::Origin end = LastLineOf(*file);
    const std::string fault = engine::Format("the scene ends without its one {}, and would never lead on", screen);
    engine::Report(content.Problems(), end).Error(fault);
}

}  // namespace

void CheckLoadingScenes(engine::Content& content) {
    // Content without a scene to load matches in is not a game that leads on by loading screens: a test's, say.
    if (!content.HasScene(Scenes::MATCH_LOADING_SCENE)) return;
    CheckLoadingScene<Zorvan3D_LoadingHomeScreen, Zorvan3D_LoadingGameplay>(content, Scenes::BOOT_SCENE,
                                                                            "Zorvan3D_LoadingHomeScreen");
    CheckLoadingScene<Zorvan3D_LoadingGameplay, Zorvan3D_LoadingHomeScreen>(content, Scenes::MATCH_LOADING_SCENE,
                                                                            "Zorvan3D_LoadingGameplay");
}

void LoadingScreen::OnFirstFrame() {
    RandomBackground();
    StartRoutine(Delay());
}

void LoadingScreen::OnFrame() {
    constexpr float CREEP_PER_SECOND = 0.2f;
    // Adds to whatever fill the bar has, by 0.2 a second: the default wait of 2 seconds moves it
    // by about 0.4. The load coroutine is given this same bar, so both may write to it.
    imgLoadingBar->SetFillAmount(imgLoadingBar->FillAmount() + CREEP_PER_SECOND * engine::Time::Delta());
}

void LoadingScreen::RandomBackground() {
    // With no pictures to draw from, the images and the title stay as the scene has them.
    if (_backgroundSprites.empty()) return;
    // Only seen: the game's stream is seeded once, at launch, so a draw from it here would change the match after.
    const int picture = EffectRandom().Range(0, Count(_backgroundSprites));
    _background1->SetSprite(_backgroundSprites[picture]);
    if (_background2) _background2->SetSprite(_backgroundSprites[picture]);
    _mainBackground->SetSprite(_mainBackgroundSprites[picture]);
    _titleRect->SetAnchoredPosition(_titleAnchorPosition[picture]);
}

engine::Routine LoadingScreen::Delay() {
    co_await engine::Seconds(waitDurationsForStartToLoad);
    // If no scene is chosen, the routine ends here and nothing asks again.
    if (const auto scene = ChooseNextScene()) StartRoutine(Scenes::LoadSceneCoroutine(*scene, imgLoadingBar));
}

void Zorvan3D_LoadingHomeScreen::OnFirstFrame() {
    // Nothing here waits for the answer; the base's delay and load start regardless.
    CheckForUpdate();
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateUserSeasion();
    LoadingScreen::OnFirstFrame();
}

void Zorvan3D_LoadingHomeScreen::CheckForUpdate() {
    using engine::AppUpdate::Availability;
    const auto act = [](Availability availability) {
        // A failed query is only logged, and the launch goes on as if there were no update.
        if (availability == Availability::Error) return engine::LogWarning("appUpdateInfoOperation.Error");
        if (availability == Availability::NotAvailable) return engine::LogInfo("Update Not Available");
        engine::LogInfo("Update Available");
        engine::AppUpdate::StartImmediateUpdate();
    };
    engine::AppUpdate::Query({this, act});
}

std::optional<std::string> Zorvan3D_LoadingHomeScreen::ChooseNextScene() {
    const auto tutorials = Zorvan3D_TutorialManager::Instance;
    // Tested first, so the chest tutorials are skipped only for a player who has finished the
    // attack tutorial and is on the way home.
    if (!tutorials->HasCompletedTutorial(TutorialKind::Attack)) return Scenes::ATTACK_TUTORIAL_SCENE;
    tutorials->SkipUnfinishedChestTutorials();
    return Scenes::HOME_SCENE;
}

std::optional<std::string> Zorvan3D_LoadingGameplay::ChooseNextScene() {
    const auto game = Zorvan3D_GameManager::Instance;
    switch (game->PlayingGameMode()) {
        case GameMode::NormalMap:
            return Scenes::GetStageSceneName(game->PlayingNormalSceneInfo());
        case GameMode::ClassicMode:
            return Scenes::GetClassicSceneName(game->PlayingClassicSceneInfo());
        case GameMode::DefusalBombMode:
            return Scenes::GetDefusalBombSceneName(game->PlayingDefusalBombSceneInfo());
        default:
            // A mode without a case above yields no scene, and Delay then leaves the screen
            // standing.
            return std::nullopt;
    }
}

}  // namespace Zorvan3D::inline UI
