/*
 * Passes tutorial questions and marks straight to the save manager, and settles which weapon a
 * player starts with. The weapon manager makes and lists that weapon; its id then goes out through
 * a hook, so nothing here touches the hero directly.
 */
#include "core/flow/tutorial_manager.h"

#include "core/utils/managers.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_TutorialManager);

bool Zorvan3D_TutorialManager::HasCompletedTutorial(TutorialKind tutorial) const {
    return Zorvan3D_GameUtils::SaveAndLoadDataManager()->HasCompletedForTutorialState(tutorial);
}

void Zorvan3D_TutorialManager::SetCompletedForTutorial(TutorialKind tutorial) {
    Zorvan3D_GameUtils::SaveAndLoadDataManager()->SetTutorialStateToCompleted(tutorial);
}

void Zorvan3D_TutorialManager::SkipUnfinishedChestTutorials() {
    // If the gameplay chest's tutorial is already done, the home screen's is left as it stands;
    // otherwise both are marked together.
    if (HasCompletedTutorial(TutorialKind::OpenChestInGameplay)) return;
    SetCompletedForTutorial(TutorialKind::OpenChestInGameplay);
    SetCompletedForTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
}

void Zorvan3D_TutorialManager::SetupToUserReceiveFirstWeapon(bool isCalledFromStartMethod) {
    const auto save = Zorvan3D_GameUtils::SaveAndLoadDataManager();
    const auto weapons = Zorvan3D_GameUtils::WeaponManager();
    const auto isEmpty = [&](LoadoutButton slot) { return save->GetIdOfUsingWeapon(slot).empty(); };
    std::string weaponID;
    if (!save->HasReicevedFirstWeapon()) {
        weaponID =
            weapons->SetupForWeaponJustOwned(weapons->GetRandomWeaponSO_BasedOnStarAndKind(1, WeaponKind::Pistol));
        save->SetReicevingFirstWeaponStateToCompleted();
    } else if (std::ranges::all_of(engine::ValuesOf<LoadoutButton>(), isEmpty) &&
               !weapons->GetCollectionOwnedWeapons().empty()) {
        // The game was quit between the grant and the hero's taking it up.
        weaponID = weapons->GetCollectionOwnedWeapons().front().WeaponID();
    }
    // The id is empty when there is nothing to take up, as when a slot already holds a weapon, and
    // the hook then stays silent.
    if (!weaponID.empty()) OnFirstWeaponGranted.Raise(*this, weaponID, isCalledFromStartMethod);
}

}  // namespace Zorvan3D::inline Manager
