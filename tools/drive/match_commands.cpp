// Starting a level, and having it played.

#include <algorithm>
#include <ranges>

#include "bot/bot.h"
#include "bot/thumb.h"
#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "drive/command.h"
#include "drive/expectation.h"
#include "drive/levels.h"
#include "drive/targets.h"
#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "home/trial/replacing_trial_weapon.h"
#include "home/trial/super_weapon_trial.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/results/result_popup.h"
#include "ui/results/revive_popup.h"

namespace Zorvan3D::inline Tools {

namespace {

using Scenes = Zorvan3D_LoadSceneManager;
using Position = Zorvan3D_SceneInfo;

constexpr float LONGEST_LOAD_SECONDS = 30.f;
constexpr float STUCK_SECONDS = 45.f;
// In a cleared area, after this long without reaching anything the bot taps the skip, as a person would.
constexpr float SKIP_AFTER_SECONDS = 15.f;

float gSecondsPlayed = 0.f;  // by the last autoplay, in real time of the simulated clock

constexpr Mode MODES[] = {
    {"normal", GameMode::NormalMap, Scenes::GetStageSceneName, &Zorvan3D_GameManager::SetPlayingNormalSceneInfo},
    {"classic", GameMode::ClassicMode, Scenes::GetClassicSceneName, &Zorvan3D_GameManager::SetPlayingClassicSceneInfo},
    {"bomb", GameMode::DefusalBombMode, Scenes::GetDefusalBombSceneName,
     &Zorvan3D_GameManager::SetPlayingDefusalBombSceneInfo},
};

// How many different scenes there are along one index of a position.
int CountScenes(const Mode& mode, Position position, void (Position::*setIndex)(int)) {
    std::string previous;
    for (int count = 0;; ++count) {
        (position.*setIndex)(count);
        const std::string scene = mode.sceneOf(position);
        if (scene == std::exchange(previous, scene) || !engine::CurrentContent().HasScene(scene)) return count;
    }
}

}  // namespace

std::span<const Mode> Modes() {
    return MODES;
}

Position StartOfLevel(const Mode& mode, int map, int level) {
    Position position;
    position.SetMapIndex(map);
    position.SetLevelIndex(level);
    position.SetMaxAreaForThisLevel(CountScenes(mode, position, &Position::SetCurrentArea));
    if (position.MaxAreaForThisLevel() == 0) engine::Fail("there is no scene " + mode.sceneOf(position));
    // An event gives its last level where the campaign gives its count.
    const int levels = CountScenes(mode, position, &Position::SetLevelIndex);
    position.SetMaxLevelForThisMap(mode.mode == GameMode::NormalMap ? levels : levels - 1);
    return position;
}

namespace {

void AwaitScene(Driver& driver, const std::string& scene) {
    if (driver.WaitUntil(LONGEST_LOAD_SECONDS, [&] { return engine::ActiveSceneName() == scene; })) return;
    engine::Fail(engine::Format("the scene is {}, and not {}", engine::ActiveSceneName(), scene));
}

}  // namespace

void StartLevel(Driver& driver, const Words& words) {
    const auto mode = std::ranges::find(MODES, words.Text(0), &Mode::word);
    if (mode == std::end(MODES)) engine::Fail(engine::Format("'{}' is none of: normal, classic, bomb", words.Text(0)));
    const Position position = StartOfLevel(*mode, words.Int(1), words.Int(2));

    AwaitScene(driver, Scenes::HOME_SCENE);
    Zorvan3D_GameManager& game = *Zorvan3D_GameManager::Instance;
    game.SetPlayingGameMode(mode->mode);
    (game.*mode->place)(position);
    game.SetScreenWillShowAfterCompletedGameplay(mode->mode == GameMode::NormalMap ? ScreenUIKind::MainScreenUI
                                                                                   : ScreenUIKind::EventUI);
    Scenes::LoadScene(Scenes::MATCH_LOADING_SCENE);
    AwaitScene(driver, mode->sceneOf(position));
}

namespace {

std::optional<std::string> Outcome() {
    if (engine::Find<Zorvan3D_RevivePopup>()) return "revive";
    if (!engine::Find<Zorvan3D_ResultPopup>()) return std::nullopt;
    return Zorvan3D_GameplayManager::Instance->MatchResult() == MatchResult::Win ? "win" : "lose";
}

// Its button in the HUD, if a touch can reach it.
void TapLoadoutButton(Thumb& thumb, LoadoutButton slot) {
    const std::string name = engine::Format("Weapon{}", static_cast<int>(slot));
    for (const auto& object : AllObjects()) {
        if (object->Name() != name || !object->IsActiveInHierarchy()) continue;
        if (const auto point = TouchPoint(*object)) return thumb.Tap(*point);
    }
}

// Takes a super weapon's trial through its advert, as a player who walked into its stand might, into the last slot;
// closes the offer when no advert comes. A stand left in the way would hold the bot up.
class TrialTaker {
public:
    void Act(Thumb& thumb) {
        if (const auto slots = engine::Find<Zorvan3D_ReplacingTrialWeapon>()) {
            Tap(thumb, slots->Object(), "Panel/Slots/Slot3");
            return;
        }
        const auto offer = engine::Find<Zorvan3D_SuperWeaponTrial>();
        if (!offer) return mAskedAt.reset();
        if (!mAskedAt) {
            if (Tap(thumb, offer->Object(), "Panel/Body/Buttons/ForAdvert")) mAskedAt = engine::Time::RealNow();
        } else if (engine::Time::RealNow() - *mAskedAt > ADVERT_PATIENCE_SECONDS) {
            Tap(thumb, offer->Object(), "Panel/Close");
        }
    }

private:
    static constexpr float ADVERT_PATIENCE_SECONDS = 6.f;

    static bool Tap(Thumb& thumb, engine::SceneObject& popup, std::string_view path) {
        const auto part = popup.FindChild(path);
        const auto point = part ? TouchPoint(*part) : std::nullopt;
        if (point) thumb.Tap(*point);
        return point.has_value();
    }

    std::optional<float> mAskedAt;
};

// The HUD's skip, which gathers all that still lies on the ground and takes the gate's route: what a person taps when
// the bot has walked a while round loot that it cannot reach in a cleared area.
void TapSkip(Thumb& thumb) {
    for (const auto& object : AllObjects()) {
        if (object->Name() != "Skip" || !object->IsActiveInHierarchy()) continue;
        if (const auto point = TouchPoint(*object)) return thumb.Tap(*point);
    }
}

// Where the hero stands, his health, the match's result so far, how many it still counts alive, and who is left,
// nearest first (an enemy out of play, say one not yet shown, in brackets): what a stuck bot was after.
std::string Stuck(const Zorvan3D_BaseHero& hero) {
    const engine::Vector3 place = hero.Object().Position();
    const Zorvan3D_EnemiesManager& registry = *Zorvan3D_EnemiesManager::Instance;
    std::string report = engine::Format("stuck in {} at {:.0f}, {:.0f}, health {}, result {}, with {} alive",
                                        engine::ActiveSceneName(), place.x, place.z, hero.CurrentHealth(),
                                        engine::ToString(Zorvan3D_GameplayManager::Instance->MatchResult()),
                                        registry.AmountRemainingEnemiesAlive());
    auto enemies = registry.ListEnemies();
    std::erase_if(enemies, [](const auto& enemy) { return enemy->IsDeath(); });
    std::ranges::sort(enemies, {},
                      [&](const auto& enemy) { return engine::Distance(enemy->Object().Position(), place); });
    for (const auto& enemy : enemies | std::views::take(3)) {
        const engine::Vector3 at = enemy->Object().Position();
        const std::string_view open = enemy->IsInPlay() ? "" : "(";
        const std::string_view close = enemy->IsInPlay() ? "" : ")";
        report += engine::Format(", {}{} at {:.0f}, {:.0f}{}", open, enemy->Object().Name(), at.x, at.z, close);
    }
    return report;
}

}  // namespace

bool PlayUntil(Driver& driver, float seconds, const std::function<bool()>& isDone) {
    Thumb thumb;
    TrialTaker trial;
    std::optional<Bot> bot;
    return driver.WaitUntil(seconds, [&] {
        if (isDone()) return true;
        const auto hero = engine::Find<Zorvan3D_BaseHero>();
        if (hero && !(bot && bot->IsPlaying(hero))) bot.emplace(hero);
        thumb.Steer(hero ? bot->Decide() : engine::ZERO);
        if (const auto slot = hero ? bot->WeaponToTake() : std::nullopt) TapLoadoutButton(thumb, *slot);
        trial.Act(thumb);
        if (hero && bot->TimeWithoutProgress() > SKIP_AFTER_SECONDS &&
            Zorvan3D_GameplayManager::Instance->MatchResult() == MatchResult::Win)
            TapSkip(thumb);
        if (hero && bot->TimeWithoutProgress() > STUCK_SECONDS) engine::Fail(Stuck(*hero));
        return false;
    });
}

namespace {

void Autoplay(Driver& driver, const Words& words) {
    const float start = engine::Time::RealNow();
    const bool isOver = PlayUntil(driver, words.Seconds(0), [&] { return Outcome().has_value(); });
    gSecondsPlayed = engine::Time::RealNow() - start;
    if (!isOver) {
        engine::Fail("still playing " + engine::ActiveSceneName());
    }
    Print(*Outcome());
    driver.RunFrame();  // in which the finger comes off
}

void PlayAWhile(Driver& driver, const Words& words) {
    PlayUntil(driver, words.Seconds(0), [] { return false; });
    driver.RunFrame();
}

void PlayForExpectation(Driver& driver, const Words& words) {
    Expectation expectation(words.Without(1));
    if (!PlayUntil(driver, words.Seconds(0), [&] { return expectation.Holds(driver); })) expectation.Fail();
    driver.RunFrame();
}

const Query OUTCOME("outcome", [](Driver&, const Words&) -> Answer { return Outcome().value_or("none"); });
const Query PLAYED("played", [](Driver&, const Words&) -> Answer { return engine::Format("{:.1f}", gSecondsPlayed); });
const Query HEALTH("health", [](Driver&, const Words&) -> Answer {
    const auto hero = engine::Find<Zorvan3D_BaseHero>();
    return hero ? std::to_string(hero->CurrentHealth()) : "none";
});
// Whether the fight runs: not before the player's first move, nor while a cut-scene or an introduction holds it.
const Query READY("ready", [](Driver&, const Words&) -> Answer {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    return hub ? (hub->IsReadyToPlay() ? "true" : "false") : "none";
});
const Command START("start normal|classic|bomb MAP LEVEL", StartLevel);
const Command AUTOPLAY("autoplay S", Autoplay);
const Command PLAY("play S", PlayAWhile);
const Command PLAY_UNTIL("play-until S QUERY... VALUE", PlayForExpectation);

}  // namespace

}  // namespace Zorvan3D::inline Tools
