// How every area begins: the loadout, the freeze behind the fade, and the music.

#include "core/flow/game_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "enemies/level/tepeport_gate_of_win.h"
#include "engine/scene/scene.h"
#include "match/flow/gameplay_manager.h"
#include "services/remote/firebase_sdk_manager.h"

namespace Zorvan3D::inline Manager {

namespace {

constexpr float FADE_SECONDS = 1.6f;  // of real time; the others count from its end
constexpr float START_SOUND_DELAY = 0.5f;
constexpr float MUSIC_DELAY = 2.f;
constexpr float LOUD_MUSIC_SECONDS = 15.f;
constexpr float LATER_MUSIC_VOLUME = 0.8f;

bool IsTrialWeaponOnOffer(const Zorvan3D_GameManager& game) {
    const auto remote = Zorvan3D_FirebaseSDKManager::Instance;
    return remote && remote->DataFromFirebaseRemoteConfig().isTurnOnTrialModeForUsingSuperWeapon &&
           game.RemainingOfTimesToShowTrialWeapon() > 0;
}

}  // namespace

void Zorvan3D_GameplayManager::OnBecomeInstance() {
    FillLoadoutFromBackpack();
    const auto game = Zorvan3D_GameManager::Instance;
    game->CheckAndShowButtonBuyingTrialWeapon();
    mIsTurnOnTrialModeForUsingSuperWeapon = IsTrialWeaponOnOffer(*game);
    StartRoutine(WaitFadeFfectForStartGameplay());
    StartRoutine(PlayBackgroundSound());
}

void Zorvan3D_GameplayManager::OnFirstFrame() {
    // The content check gives every area one gate, so it is always found.
    if (!_teleportOfWinComponent) {
        _teleportOfWinComponent = engine::Find<Zorvan3D_TepeportGateOfWin>(engine::Inactive::Include);
        _teleportOfWinComponent->Object().SetActive(true);
    }
    // Again, for those who have only just begun to listen.
    Zorvan3D_GameManager::Instance->CheckAndShowButtonBuyingTrialWeapon();
    StartRoutine(WaitToPlaySoundForStartLevelOrArea());
}

void Zorvan3D_GameplayManager::FillLoadoutFromBackpack() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    for (const auto slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        const auto button = LoadoutButtonOf(slot);
        const std::string weaponID = save->GetIDOfUsingWeaponForBackpackSlot(slot, save->GetIndexOfUsingBackpack());
        save->RemoveUsingWeapon(button);
        if (!weaponID.empty()) save->UpdateUsingWeapon(button, weaponID);
    }
}

engine::Routine Zorvan3D_GameplayManager::WaitFadeFfectForStartGameplay() {
    PauseGame();
    co_await engine::RealSeconds(FADE_SECONDS);
    UnPauseGame();
}

engine::Routine Zorvan3D_GameplayManager::PlayBackgroundSound() {
    co_await engine::Seconds(MUSIC_DELAY);
    const auto sound = Zorvan3D_SoundManager::Instance;
    sound->PlayBackgroundSound(sound->_backgroundAudioClipFor_Gameplay);
    co_await engine::Seconds(LOUD_MUSIC_SECONDS);
    // The volume of that moment, since the player may have switched the music off meanwhile.
    sound->ControlVolumeOfBackgroundSound(sound->GetVolumeOfBackgroundSound() * LATER_MUSIC_VOLUME);
}

engine::Routine Zorvan3D_GameplayManager::WaitToPlaySoundForStartLevelOrArea() {
    co_await engine::Seconds(START_SOUND_DELAY);
    const auto sound = Zorvan3D_SoundManager::Instance;
    const auto game = Zorvan3D_GameManager::Instance;
    sound->Play2DEffectSound(game->IsFirstArea() ? sound->_audioclipForStartLevel : sound->_audioclipForStartArea);
}

}  // namespace Zorvan3D::inline Manager
