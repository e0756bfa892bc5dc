#pragma once

#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/scene/scene.h"

// Screens push their back-key entries only once the home screen's tutorial is over, which the tutorial manager reads
// from the save. A test of screens starts both, with that tutorial done, as a returning player has them.
inline void StartWithHomeTutorialDone() {
    engine::NewObject("Save")->AddComponent<Zorvan3D::Zorvan3D_SaveAndLoadDataManager>();
    engine::NewObject("Tutorial")->AddComponent<Zorvan3D::Zorvan3D_TutorialManager>();
    Zorvan3D::Zorvan3D_SaveAndLoadDataManager::Instance->SetTutorialStateToCompleted(
        Zorvan3D::TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
}
