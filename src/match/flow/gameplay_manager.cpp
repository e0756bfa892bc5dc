#include "match/flow/gameplay_manager.h"

#include "core/flow/game_manager.h"
#include "core/items/gear_manager.h"
#include "enemies/level/tepeport_gate_of_win.h"
#include "engine/scene/time.h"
#include "ui/popups/popup_manager.h"
#include "ui/results/result_popup.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_GameplayManager);

void Zorvan3D_GameplayManager::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _teleportOfWinComponent);
}

void Zorvan3D_GameplayManager::PauseGame() {
    engine::Time::SetScale(0.f);
}

void Zorvan3D_GameplayManager::UnPauseGame() {
    engine::Time::SetScale(1.f);
}

void Zorvan3D_GameplayManager::UpdateMatchResult(Zorvan3D::MatchResult matchResult) {
    mMatchResult = matchResult;
    if (matchResult != Zorvan3D::MatchResult::Win || !_teleportOfWinComponent) return;
    if (_teleportOfWinComponent->IsSceneOfOpenGameplayChestTutorial()) return;
    _teleportOfWinComponent->Setup(true);
    if (!mIsSceneOfTutorial) OnShowSkipButtonToOpenWinPopupImmediately.Raise(true);
}

void Zorvan3D_GameplayManager::CheckWinResult() {
    if (_teleportOfWinComponent) _teleportOfWinComponent->CheckWinResult();
}

void Zorvan3D_GameplayManager::ShowResultPopup() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;
    if (!popups || !game) return;
    if (const auto result = popups->ShowAndGetPopupComponent<Zorvan3D_ResultPopup>()) {
        // Only a win ends a tutorial.
        result->Setup(mMatchResult, game->PlayingGameMode(),
                      mIsSceneOfTutorial && mMatchResult == Zorvan3D::MatchResult::Win);
    }
}

}  // namespace Zorvan3D::inline Manager
