// The map strip, and the play button.

#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/enumerations.h"
#include "core/utils/lookup.h"
#include "engine/base/text.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/main_screen_ui.h"
#include "home/screen/refusal.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/warning_inventory_full.h"
#include "ui/widgets/screen_point.h"

namespace Zorvan3D::inline UI {

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

// Stands in for the level count when the saved map index has no entry in the list, so the label
// and the symbols still have a number to work with.
constexpr int LEVELS_OF_AN_UNLISTED_MAP = 3;
constexpr float GAP_BETWEEN_SYMBOLS = 3.5f;
constexpr float BOSS_MARKER_HEIGHT = 61.f;

// Looks through the slots of one backpack and stops at the first that holds a weapon ID. An empty
// ID counts as a bare slot, so the result is false only when each slot is bare.
bool HasWeapon(int backpack) {
    for (int slot = 0; slot < Zorvan3D_GameUtils::GetEnumLength<WeaponBackpackSlot>(); ++slot) {
        if (!Save::Instance->GetIDOfUsingWeaponForBackpackSlot(WeaponBackpackSlot(slot), backpack).empty()) return true;
    }
    return false;
}

}  // namespace

// Reads the saved position, hands it to the game manager, then draws from it. The hand-over has to
// come before the drawing, because HasReachedToMaximumMap reads the map index back from the game
// manager and not from the save. PlayGame later takes its analytics values from the same place.
void Zorvan3D_MainScreenUI::SetupForMainScreen() {
    const int mapIndex = Save::Instance->GetCurrentMapIndex();
    const int level = Save::Instance->GetCurrentLevelIndex();
    const MiniMapUI* map = FindBy(_listMiniMapUI, &MiniMapUI::_indexOfMap, mapIndex);
    // The map may be null here, which is why the list is reached through OrZero. The level is then
    // not found either, and the area count below falls back to 1.
    const LevelInfo* levelInfo = FindBy(OrZero(map)._listLevelInfos, &LevelInfo::_levelIndex, level);
    const int levels = map ? Count(map->_listLevelInfos) : LEVELS_OF_AN_UNLISTED_MAP;

    Zorvan3D_SceneInfo position;
    position.SetMapIndex(mapIndex);
    position.SetLevelIndex(level);
    position.SetMaxLevelForThisMap(levels);
    position.SetMaxAreaForThisLevel(levelInfo ? levelInfo->_maxArea : 1);
    Zorvan3D_GameManager::Instance->SetPlayingNormalSceneInfo(position);

    // Level indexes count from 0 and the label from 1: index 0 on a map of three levels reads
    // "LEVEL 1/3".
    _textCurrentMapLevel->SetText(engine::Format("LEVEL {}/{}", level + 1, levels));
    // The last level of a map is the one that gets the boss picture, for example index 2 of three
    // levels.
    _btnPlay->GetComponent<engine::Image>()->SetSprite(level == levels - 1 ? _spriteForLevelHasBoss
                                                                           : _spriteForNormalLevel);
    // Once the campaign is finished, the last map stays on show. Its level count is passed as the
    // current level too, so each index is below it and no symbol is drawn as locked or playing.
    if (HasReachedToMaximumMap()) {
        const MiniMapUI& last = _listMiniMapUI.back();
        ShowMap(last);
        ShowLevelSymbols(Count(last._listLevelInfos), Count(last._listLevelInfos));
    } else {
        // An index below the map count can still lack an entry. No map is placed then, but the row
        // of symbols is.
        if (map) ShowMap(*map);
        ShowLevelSymbols(levels, level);
    }
}

// Adds a new instance under the container on each call and removes none, so a second call would
// put one map on top of another.
void Zorvan3D_MainScreenUI::ShowMap(const MiniMapUI& map) {
    engine::Instantiate(map._templateMiniMap, {_tfmContainsMiniMap});
    _imgMainScreenUI_Top->SetSprite(map._spriteBG);
    _imgMainScreenUI_Bottom->SetSprite(map._spriteBG);
}

// Lays the symbols out in a row centred on the container's offset. The template's own scale counts
// in the spacing, since the copies are drawn at that scale.
void Zorvan3D_MainScreenUI::ShowLevelSymbols(int levels, int level) {
    const float width = _templateMapLevelSymbol->Rectangle().Size().x;
    const float spacing = width * _templateMapLevelSymbol->Object().LocalScale().x + GAP_BETWEEN_SYMBOLS;
    // Each symbol also takes the container's own x: moving the container on the page moves the symbols twice as far.
    const float offset = _tfmContainsCurrentMapLevelSymbols->LocalPosition().x;
    // With a spacing of 40 and no offset, three levels land at -40, 0 and 40, and four at -60,
    // -20, 20 and 60. The division by 2 comes last and in floating point, so an even count keeps
    // its half steps.
    const auto xOf = [&](int index) { return spacing * static_cast<float>(2 * index - (levels - 1)) / 2.f + offset; };

    for (int index = 0; index < levels; ++index) {
        const Image symbol = engine::Instantiate(_templateMapLevelSymbol, {_tfmContainsCurrentMapLevelSymbols});
        symbol->Object().SetLocalPosition({xOf(index), 0.f, 0.f});
        symbol->SetSprite(index < level   ? _spriteForUnlockedCurrentMapLevelSymbol
                          : index > level ? _spriteForLockedCurrentMapLevelSymbol
                                          : _spriteForPlayingtMapLevelSymbol);
    }
    // The marker shares the x of the last symbol and so follows the row as the level count
    // changes.
    _tfmSymbolForMapLevelHasBos->SetLocalPosition({xOf(levels - 1), BOSS_MARKER_HEIGHT, 0.f});
}

// Map indexes count from 0, so with five maps index 5 is the first that is past the end. The
// answer is only as fresh as the position that SetupForMainScreen last stored.
bool Zorvan3D_MainScreenUI::HasReachedToMaximumMap() const {
    return Zorvan3D_GameManager::Instance->PlayingNormalSceneInfo().MapIndex() >= Count(_listMiniMapUI);
}

std::string Zorvan3D_MainScreenUI::GetMapName(int map) const {
    const MiniMapUI* entry = FindBy(_listMiniMapUI, &MiniMapUI::_indexOfMap, map);
    return entry ? entry->_mapName : std::to_string(map);
}

// Refuses past the last map, then starts the match at once or leaves the decision to the warning
// popup, which receives PlayGame as its callback. Weapon drops are switched on only where there is
// room; the way through the popup does not touch that setting here.
void Zorvan3D_MainScreenUI::OnPlay() {
    if (HasReachedToMaximumMap()) return ShowRefusal("Comming soon", ScreenPointOf(_btnPlay->Object()));

    if (Save::Instance->IsEnoughSpaceForReceiveNewWeaponInGamePlay()) {
        Save::Instance->SetDropWeaponInGamePlay(true);
        return PlayGame();
    }
    Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_WarningInventoryFull>()->Setup(
        {this, &Zorvan3D_MainScreenUI::PlayGame});
}

void Zorvan3D_MainScreenUI::PlayGame() {
    Zorvan3D_GameManager& game = *Zorvan3D_GameManager::Instance;
    const int backpack = game.CurrentIndexOfBackpack();
    // The choice of backpack is saved before the weapon check, so it is kept even when the start
    // is refused.
    Save::Instance->UpdateIndexOfUsingBackpack(backpack);
    if (!HasWeapon(backpack)) {
        const engine::Vector2 screen(engine::CurrentDevice().ScreenSize());
        return ShowRefusal("Can not play due to backpack is empty", {screen / 2.f, 0.f});
    }

    // From here on the start is certain. The mode, the screen to return to and the analytics are
    // all settled before the scene load is requested.
    Zorvan3D_SoundManager::Instance->ControlMuteForBackgroundSound(true);
    game.SetScreenWillShowAfterCompletedGameplay(ScreenUIKind::MainScreenUI);
    game.SetPlayingGameMode(GameMode::NormalMap);
    Zorvan3D_FirebaseSDKManager& analytics = *Zorvan3D_FirebaseSDKManager::Instance;
    const Zorvan3D_SceneInfo& position = game.PlayingNormalSceneInfo();
    analytics.TrackEvent_UserPlayScene(GetMapName(position.MapIndex()), position.LevelIndex(), position.CurrentArea());
    analytics.TrackEvent_UsingBackpack(backpack);
    Zorvan3D_LoadSceneManager::LoadScene(Zorvan3D_LoadSceneManager::MATCH_LOADING_SCENE);
}

}  // namespace Zorvan3D::inline UI
