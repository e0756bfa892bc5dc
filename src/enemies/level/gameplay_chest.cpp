/*
 * Opens a chest once the hero has stayed near it long enough, then drops its configured loot.
 * OnFrame times the stay and fills the ring, while OnAfterFrame turns the ring to the camera and
 * keeps the navigator symbol on the chest. Open ends both and spawns the loot. In the campaign the
 * opening is saved, and OnFirstFrame removes a chest already had. In the tutorial an opened chest
 * goes on running to wait for the moment to set up the gate.
 */
#include "enemies/level/gameplay_chest.h"

#include "core/flow/game_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/distances.h"
#include "core/utils/particles.h"
#include "enemies/base/enemies_manager.h"
#include "enemies/level/tepeport_gate_of_win.h"
#include "enemies/loot/loot_item_manager.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "match/effects/effect_manager.h"
#include "match/effects/navigator_symbols.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_GameplayChest);

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

// Height above the chest at which the loot appears.
constexpr float DROP_HEIGHT = 15.f;

// Where in the campaign this area is. An event's chests are not remembered.
std::optional<Zorvan3D_SceneInfo> CampaignPosition() {
    const auto game = Zorvan3D_GameManager::Instance;
    if (game->PlayingGameMode() != GameMode::NormalMap) return std::nullopt;
    return game->PlayingNormalSceneInfo();
}

}  // namespace

void Zorvan3D_GameplayChest::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _gameplayChestConfiguration, _durationForOpenChest, _processOpenChestTfm, _processOpenChest,
                  _openChestFX, _chestFXTfm, _auraFXTfm);
    fields.Need(_processOpenChestTfm, _processOpenChest, _openChestFX, _chestFXTfm, _auraFXTfm);
}

void Zorvan3D_GameplayChest::Check(const engine::Report& report) const {
    // Both are used on each frame until the chest opens, with no test for null.
    report.Require(_processOpenChestTfm && _processOpenChest, "a chest needs its ring");
}

void Zorvan3D_GameplayChest::OnFirstFrame() {
    mBaseHero = engine::Find<Zorvan3D_BaseHero>();
    mSolid = Object().GetComponentInChildren<engine::Collider>();
    mCampaignPosition = CampaignPosition();
    const auto& at = mCampaignPosition;
    // Without a campaign position the save is not asked, so the chest is there each time.
    if (at && Save::Instance->HasCollectedGameplayChest(at->MapIndex(), at->LevelIndex(), at->CurrentArea())) {
        return Object().Destroy();
    }
    const auto effects = Zorvan3D_EffectManager::Instance;
    // Asked for only after the test above, so a chest already had gets no symbol.
    mNavigatorSymbolWhenOutsideCameraView = effects->InitAndGetNavigatorSymbolForItem();
}

void Zorvan3D_GameplayChest::OnFrame() {
    if (mIsOpenedChest) {
        // In the tutorial the opened chest is what opens the gate.
        if (Zorvan3D_GameplayManager::Instance->IsSceneOfTutorial()) CheckToOpenGateOfWin();
        return;
    }
    const bool isNear = CheckDistanceToHero();
    _processOpenChestTfm->SetActive(isNear);
    // Stepping away loses the whole stay: after 1.5 of 2 seconds the count returns to 0, and the
    // next stay needs the full 2.
    mProcessOpenChest = isNear ? mProcessOpenChest + engine::Time::Delta() : 0.f;
    if (!isNear) return;
    _auraFXTfm->SetActive(false);
    // Tested before the division, so a duration of zero opens the chest on the first near frame
    // and never divides by zero. After 1.5 of 2 seconds the ring stands at 0.75.
    if (mProcessOpenChest >= _durationForOpenChest) return Open();
    _processOpenChest->SetFillAmount(mProcessOpenChest / _durationForOpenChest);
}

// The ring faces the camera whole. Turning it by the camera's pitch and by a component of the chest's own rotation
// read as an angle tilted it away from the view on any chest set at an angle.
void Zorvan3D_GameplayChest::OnAfterFrame() {
    if (mIsOpenedChest) return;
    if (const auto camera = engine::Camera::Main()) _processOpenChestTfm->SetRotation(camera->Object().Rotation());
    mNavigatorSymbolWhenOutsideCameraView->PointAt(Object().Position());
}

bool Zorvan3D_GameplayChest::CheckDistanceToHero() const {
    const engine::Vector3 body = mBaseHero->GetBodyPosition();
    // The nearest point of the box makes the reach the same from each side of a wide chest. With a
    // box from -10 to 10 along x and the body at 30, the distance is 20 and within reach, though
    // the middle is 30 away.
    const engine::Vector3 nearest = mSolid ? mSolid->WorldBounds().ClosestPoint(body) : Object().Position();
    return Zorvan3D_GameUtils::IsLessThan_CompareDistance_3D(nearest, body, OPENING_DISTANCE);
}

void Zorvan3D_GameplayChest::Open() {
    // From here on OnFrame no longer counts the stay, so the loot is thrown out once.
    mIsOpenedChest = true;
    if (const auto lid = GetComponent<engine::Animator>()) lid->SetEnabled(true);
    _processOpenChestTfm->SetActive(false);
    mNavigatorSymbolWhenOutsideCameraView->Object().SetActive(false);
    _chestFXTfm->SetActive(false);
    _openChestFX->Object().SetActive(true);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_openChestFX);
    SpawnItem();
}

// The chest is recorded as had before any loot appears, so loot left lying does not bring it back.
// The position comes from the first frame and is the same one that OnFirstFrame looks up.
void Zorvan3D_GameplayChest::SpawnItem() const {
    if (const auto& at = mCampaignPosition) {
        Save::Instance->UpdateCollectedGameplayChest(at->MapIndex(), at->LevelIndex(), at->CurrentArea());
    }
    const auto loot = Zorvan3D_LootItemManager::Instance;
    const engine::Vector3 above = Object().Position() + engine::UP * DROP_HEIGHT;
    for (const GameplayChestToken& token : _gameplayChestConfiguration._gameplayChestToken) {
        loot->SpawnCurrency(token._kindOfCurrency, above, token._amountCurrency);
    }
    // Holds back the weapons only, since the currency has already been dropped.
    if (!Save::Instance->CanDropWeaponInGamePlay()) return;
    for (const GameplayChestWeapon& weapon : _gameplayChestConfiguration._gameplayChestWeapon) {
        loot->SpawnRandomWeapon(weapon._kindOfWeapon, weapon._starWeapon, above);
    }
}

// Called on each frame after the opening, so the order does not matter: if enemies are still alive
// when the chest opens, the gate waits for the last of them.
void Zorvan3D_GameplayChest::CheckToOpenGateOfWin() {
    const auto tutorial = Zorvan3D_TutorialManager::Instance;
    const auto enemies = Zorvan3D_EnemiesManager::Instance;
    if (tutorial->HasCompletedTutorial(TutorialKind::OpenChestInGameplay)) return;
    if (enemies->HasAliveEnemyInTheMatch()) return;
    // The search includes inactive objects, so the gate is found even while it is switched off.
    engine::Find<Zorvan3D_TepeportGateOfWin>(engine::Inactive::Include)->Setup(true);
    // Stops the frames of this component, so that the gate is set up once.
    SetEnabled(false);
}

}  // namespace Zorvan3D::inline Entity
