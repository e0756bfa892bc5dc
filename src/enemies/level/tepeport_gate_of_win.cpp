/*
 * Opens the way out once the match is won and sends the player on when the hero walks into it.
 * Setup() swaps the objects shown before and after the win, and CheckWinResult() is the one place
 * where the gate is taken. From there the unfinished tutorials come first, and only then does the
 * game mode choose which position to advance. The new position leads either to the next area's
 * scene, with the hero's health and shield carried over, or to the result popup.
 */
#include "enemies/level/tepeport_gate_of_win.h"

#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "enemies/base/line_of_sight.h"
#include "enemies/loot/base_loot_item.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_TepeportGateOfWin);

namespace {

using Scenes = Zorvan3D_LoadSceneManager;

// Tells the caller how far the position moved: only NextArea goes on to another scene, while the
// other two end in the result popup.
enum class Progress { NextArea, NextLevel, NextMap };

// A finished level keeps its last area, by which the result popup looks up the reward.
Progress Advance(Zorvan3D_SceneInfo& position) {
    // Indices count from 0, so with three areas the last is 2: areas 0 and 1 step on, and area 2
    // falls through to the level. The last level in turn falls through to the next map at level 0.
    if (position.CurrentArea() < position.MaxAreaForThisLevel() - 1) {
        position.SetCurrentArea(position.CurrentArea() + 1);
        return Progress::NextArea;
    }
    if (position.LevelIndex() < position.MaxLevelForThisMap() - 1) {
        position.SetLevelIndex(position.LevelIndex() + 1);
        return Progress::NextLevel;
    }
    position.SetMapIndex(position.MapIndex() + 1);
    position.SetLevelIndex(0);
    return Progress::NextMap;
}

// Health and shield are handed to the game manager before the load, because they are read from the
// hero of the scene being left. A hero must be present.
void CarryHeroTo(Zorvan3D_GameManager& game, const std::string& scene) {
    const auto hero = engine::Find<Zorvan3D_BaseHero>();
    game.SetRemainingHeroHP(hero->CurrentHealth());
    game.SetRemainingShield(hero->BonusShield());
    Scenes::LoadScene(scene);
}

void Play(const Zorvan3D_AudioClipData& clip) {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(clip);
}

void Show(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool isShown) {
    for (const auto& object : objects) object->SetActive(isShown);
}

}  // namespace

void Zorvan3D_TepeportGateOfWin::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _audioClipForFallInOfGate, _audioClipTeleportOut, _listObjectsWillBeShowedIfWin,
                  _listObjectsWillBeShowedIfJustNotWin, _distanceToActivatedAnimationOfGate, _gateAnim);
    fields.Need(_listObjectsWillBeShowedIfWin, _listObjectsWillBeShowedIfJustNotWin, _gateAnim);
}

void Zorvan3D_TepeportGateOfWin::OnCreate() {
    Setup(false);
    // The animation waits for the hero to come near, and CheckToShowGateAnimation() turns it on.
    _gateAnim->SetEnabled(false);
}

void Zorvan3D_TepeportGateOfWin::OnTriggerEnter(engine::Collider& other) {
    if (other.Object().HasTag("Player")) CheckWinResult();
}

void Zorvan3D_TepeportGateOfWin::Setup(bool isWon) {
    Show(_listObjectsWillBeShowedIfWin, isWon);
    Show(_listObjectsWillBeShowedIfJustNotWin, !isWon);
    // Closing the gate needs no sound and no watch on the hero's distance, so only a win goes
    // further.
    if (!isWon) return;
    Play(_audioClipForFallInOfGate);
    StartRoutine(CheckToShowGateAnimation());
}

// One active object is enough. With an empty list this is false, and the gate can't be taken even
// after a win.
bool Zorvan3D_TepeportGateOfWin::HasShowedGateOfWin() const {
    return std::ranges::any_of(_listObjectsWillBeShowedIfWin, [](const auto& object) { return object->IsActive(); });
}

bool Zorvan3D_TepeportGateOfWin::IsSceneOfOpenGameplayChestTutorial() const {
    return Scenes::GetCurrentActiveScene() == Scenes::CHEST_TUTORIAL_SCENE;
}

engine::Routine Zorvan3D_TepeportGateOfWin::CheckToShowGateAnimation() {
    const auto hero = engine::Find<Zorvan3D_BaseHero>();
    // The condition captures by reference, which holds because the hero and the gate's pointer
    // live in the routine's own frame for as long as it waits.
    co_await engine::Until([&] {
        return GroundDistance(hero->Object().Position(), Object().Position()) <= _distanceToActivatedAnimationOfGate;
    });
    _gateAnim->SetEnabled(true);
}

void Zorvan3D_TepeportGateOfWin::CheckWinResult() {
    const auto game = Zorvan3D_GameManager::Instance;
    const auto hub = Zorvan3D_GameplayManager::Instance;
    // This comes before the flag is set, so that a hero who touches the gate too early doesn't use
    // up its single chance.
    if (hub->MatchResult() != MatchResult::Win || !HasShowedGateOfWin()) return;
    // The hero can enter the trigger again before the scene changes. The exchange sets the flag
    // and returns its old value, so a second entry stops here and doesn't advance the position
    // twice.
    if (std::exchange(mHasBeenTaken, true)) return;

    // What the fight left on the ground is the player's, however far from the gate it lies.
    Zorvan3D_BaseLootItem::GatherAllLeftOnTheGround();
    Play(_audioClipTeleportOut);
    // False means that a tutorial has already chosen where to go, so the position of the game mode
    // must stay as it is.
    if (!HasPassedForGameplayTutorials()) return;
    switch (game->PlayingGameMode()) {
        case GameMode::NormalMap:
            return CheckForNormalSceneInfo(*game);
        case GameMode::ClassicMode:
            return CheckForClassicModeSceneInfo(*game);
        case GameMode::DefusalBombMode:
            return CheckForDefusalBombModeSceneInfo(*game);
        case GameMode::Endless:
            return;
    }
}

// Handles at most one tutorial for each gate taken. With both open, the first gate leads to the
// chest scene, the second to the result popup, and from the third on this returns true. Each is
// marked completed before the player is sent on, so it isn't repeated.
bool Zorvan3D_TepeportGateOfWin::HasPassedForGameplayTutorials() {
    const auto tutorials = Zorvan3D_TutorialManager::Instance;
    if (!tutorials->HasCompletedTutorial(TutorialKind::Attack)) {
        tutorials->SetCompletedForTutorial(TutorialKind::Attack);
        Scenes::LoadScene(Scenes::CHEST_TUTORIAL_SCENE);
        return false;
    }
    if (!tutorials->HasCompletedTutorial(TutorialKind::OpenChestInGameplay)) {
        tutorials->SetCompletedForTutorial(TutorialKind::OpenChestInGameplay);
        ShowResultPopup();
        return false;
    }
    return true;
}

void Zorvan3D_TepeportGateOfWin::CheckForNormalSceneInfo(Zorvan3D_GameManager& game) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    Zorvan3D_SceneInfo position = game.PlayingNormalSceneInfo();
    const Progress progress = Advance(position);
    // Advance() changed only a local copy, so the position has to be stored before the scene or
    // the popup follows.
    game.SetPlayingNormalSceneInfo(position);
    if (progress == Progress::NextArea) return CarryHeroTo(game, Scenes::GetStageSceneName(position));

    // The saved map and level change only when a level is finished. After the last level of map 1,
    // map 2 and level 0 are saved; a mere change of area returns above and writes nothing to the
    // save.
    if (progress == Progress::NextMap) save->UpdateForUnlockNewChapterState(false);
    save->UpdateMapIndex(position.MapIndex());
    save->UpdateLevelIndex(position.LevelIndex());
    ShowResultPopup();
}

// An event's progress is stored by the result popup.
void Zorvan3D_TepeportGateOfWin::CheckForClassicModeSceneInfo(Zorvan3D_GameManager& game) {
    Zorvan3D_SceneInfo position = game.PlayingClassicSceneInfo();
    const Progress progress = Advance(position);
    game.SetPlayingClassicSceneInfo(position);
    progress == Progress::NextArea ? CarryHeroTo(game, Scenes::GetClassicSceneName(position)) : ShowResultPopup();
}

// Works as the classic mode does, on a position of its own.
void Zorvan3D_TepeportGateOfWin::CheckForDefusalBombModeSceneInfo(Zorvan3D_GameManager& game) {
    Zorvan3D_SceneInfo position = game.PlayingDefusalBombSceneInfo();
    const Progress progress = Advance(position);
    game.SetPlayingDefusalBombSceneInfo(position);
    progress == Progress::NextArea ? CarryHeroTo(game, Scenes::GetDefusalBombSceneName(position)) : ShowResultPopup();
}

void Zorvan3D_TepeportGateOfWin::ShowResultPopup() {
    Zorvan3D_GameplayManager::Instance->ShowResultPopup();
}

}  // namespace Zorvan3D::inline Entity
