#pragma once

#include <string>

#include "core/game_consts.h"
#include "engine/base/hook.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// Answers which tutorials are done, and gives a new player the first pistol. It keeps nothing itself.
class Zorvan3D_TutorialManager : public engine::SingleInstance<Zorvan3D_TutorialManager, engine::Lifetime::Run> {
public:
    bool HasCompletedTutorial(TutorialKind tutorial) const;
    void SetCompletedForTutorial(TutorialKind tutorial);
    // Who left or lost the second tutorial has no chest for the home screen's to open.
    void SkipUnfinishedChestTutorials();
    // Grants it once for each install. The scene's hero, if there is one, takes it up.
    void SetupToUserReceiveFirstWeapon(bool isCalledFromStartMethod);

    // The first weapon is granted, by its id: the scene's hero takes it up, in a routine of this manager.
    static constinit inline engine::Hook<Zorvan3D_TutorialManager&, const std::string&, bool> OnFirstWeaponGranted;
};

}  // namespace Zorvan3D::inline Manager
