#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Zorvan3D::inline Manager {
class Zorvan3D_GameManager;
}

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;

// The way out of an area. It opens when the match is won, and takes the hero who walks into it to the next area, or
// after the last one to the result. Nothing else moves the player on through the campaign.
class Zorvan3D_TepeportGateOfWin : public engine::Component, public engine::TriggerListener {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(bool isWon);
    bool HasShowedGateOfWin() const;
    // There it is the chest that opens the gate, and not the last kill.
    bool IsSceneOfOpenGameplayChestTutorial() const;

    // Takes the road out, if the match is won and the gate is open; at most once.
    void CheckWinResult();

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine CheckToShowGateAnimation();
    bool HasPassedForGameplayTutorials();
    void CheckForNormalSceneInfo(Zorvan3D_GameManager& game);
    void CheckForClassicModeSceneInfo(Zorvan3D_GameManager& game);
    void CheckForDefusalBombModeSceneInfo(Zorvan3D_GameManager& game);
    static void ShowResultPopup();

    Zorvan3D_AudioClipData _audioClipForFallInOfGate;
    Zorvan3D_AudioClipData _audioClipTeleportOut;
    std::vector<engine::Ref<engine::SceneObject>> _listObjectsWillBeShowedIfWin;
    std::vector<engine::Ref<engine::SceneObject>> _listObjectsWillBeShowedIfJustNotWin;
    float _distanceToActivatedAnimationOfGate = 55.f;  // along the ground
    engine::Ref<engine::Animator> _gateAnim;

    bool mHasBeenTaken = false;
};

}  // namespace Zorvan3D::inline Entity
