#include "core/flow/tutorial_manager.h"

#include "core/utils/managers.h"
#include "engine/scene/scene.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Manager {

ENGINE_REGISTER(Zorvan3D_TutorialManager);

bool Zorvan3D_TutorialManager::HasCompletedTutorial(TutorialKind tutorial) const {
    const auto save = Zorvan3D_GameUtils::SaveAndLoadDataManager();
    return save && save->HasCompletedForTutorialState(tutorial);
}

void Zorvan3D_TutorialManager::SetCompletedForTutorial(TutorialKind tutorial) {
    if (const auto save = Zorvan3D_GameUtils::SaveAndLoadDataManager()) save->SetTutorialStateToCompleted(tutorial);
}

void Zorvan3D_TutorialManager::SetupToUserReceiveFirstWeapon(bool isCalledFromStartMethod) {
    const auto save = Zorvan3D_GameUtils::SaveAndLoadDataManager();
    const auto weapons = Zorvan3D_GameUtils::WeaponManager();
    if (!save || !weapons || save->HasReicevedFirstWeapon()) return;

    const auto pistol = weapons->GetRandomWeaponSO_BasedOnStarAndKind(1, WeaponKind::Pistol);
    const std::string weaponID = weapons->SetupForWeaponJustOwned(pistol);
    save->SetReicevingFirstWeaponStateToCompleted();
    if (const auto hero = engine::Find<Zorvan3D_BaseHero>()) {
        StartRoutine(hero->CheckForPickupNewWeapon(weaponID, isCalledFromStartMethod));
    }
}

}  // namespace Zorvan3D::inline Manager
