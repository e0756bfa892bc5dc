#pragma once

#include "core/game_consts.h"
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
};

}  // namespace Zorvan3D::inline Manager
