#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/layer.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_InventoryUI;

// What the weapon and gear bubbles share: a bubble sits on the card that was tapped and follows it as the list
// scrolls, lifts the list when it would not fit on the screen, closes when a touch begins outside it, and its buttons
// pulse before they act.
class Zorvan3D_ItemBubble : public Zorvan3D_BasePopup {
public:
    // A fresh bubble ignores outside touches for this long, so the tap that opened it cannot close it.
    static constexpr float EXISTS_DURATIONS_TO_CAN_DEACTIVE = 0.25f;

    void Describe(engine::Fields& fields) override;

    // Also puts the bubble on it at once. The card may lie on a canvas of another mode.
    void SetDetailUINeedToFollow(engine::Ref<engine::SceneObject> target);
    void CheckForCancelThisPopup();
    // Its buttons hide until the next Setup.
    void CloseThisPopup();
    // How far below the card that it sits on it reaches, in pixels, hidden or not.
    float ReachBelowCard() const;

protected:
    // The clock of outside touches starts; its buttons show as chosen, and the others stay hidden.
    void BeginSetup(std::vector<engine::Ref<engine::Button>> shownButtons);
    // Lifts the list when the bubble does not fit on the screen.
    void FitOnScreen();
    // The button grows and shrinks back, and then the action runs, once, however often the button is tapped meanwhile.
    void PulseThen(engine::Ref<engine::Button> button, engine::Callback<> action);
    virtual bool IgnoresOutsideTouches() const { return false; }
    engine::Vector3 FollowedPosition() const;
    void HideFollowedCard() const;

    engine::Ref<engine::Button> _btnClickOnThisPopup;  // its body
    std::vector<engine::Ref<engine::Button>> mActionButtons;
    engine::Ref<Zorvan3D_InventoryUI> mInventoryUI;

private:
    void OnFrame() override;
    void FollowCard();

    engine::LayerMask _layerMaskForUI;  // a touch on these is inside the bubble
    engine::Ref<engine::RectTransform> _rectTransformBoundAllElements;

    engine::Ref<engine::SceneObject> mTfmOfDetailUINeedToFollow;
    float mBeganTimeToActive = 0.f;
    float mExistsDurationsToCanDeactive = EXISTS_DURATIONS_TO_CAN_DEACTIVE;
    bool mIsActing = false;  // a pulse is on its way to an action
};

}  // namespace Zorvan3D::inline UI
