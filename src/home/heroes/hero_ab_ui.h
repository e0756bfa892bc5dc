#pragma once

#include "core/config/heroes/hero_ab.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {
class EventTrigger;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// A milestone of a hero's abilities in the upgrade view: the chosen option large, the other small, and the level at
// which the toggle opens. A short tap opens the ability panel; a drag scrolls the row.
class Zorvan3D_HeroABUI : public engine::Component, public engine::DragHandler {
public:
    static constexpr const char* LEVEL = "Level ";
    static constexpr float DURATION_ANIMATION = 0.3f;
    static constexpr float DELAY_DURATION = 0.1f;
    static constexpr float TAP_WINDOW = 0.15f;  // seconds within which a release counts as a tap

    void Describe(engine::Fields& fields) override;

    // With `isPlaySwitchABAnimation` the two icons trade places and sizes before they show the new choice.
    void SetupABHeroIcon(const TonggleHeroAB& toggleHeroAB, bool isUnlockHeroAB, int indexSelectedBonus,
                         bool isPlaySwitchABAnimation);
    void SetupABHeroIcon_AnimationEvent();
    void SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> scrollRect) { mScrollRect = scrollRect; }
    void OnPointerDown_SelectThisABHero();
    void OnPointerUp_SelectThisABHero();

    bool IsSwapping() const { return mSelectedMove.IsRunning(); }

private:
    void OnFirstFrame() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void TakeRestingPositions();
    void KillSwap();
    void PlaySwap();
    engine::Routine CloseTapWindow();

    engine::Ref<engine::Image> _selectedABHeroIcon;
    engine::Ref<engine::Image> _optionsABHeroIcon;
    engine::Ref<engine::EventTrigger> _eventTriggerShowDetailThisAB;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::SceneObject> _bgTfm1;
    engine::Ref<engine::SceneObject> _bgTfm2;

    TonggleHeroAB mToggleHeroAB;
    int mIndexSelectedBonus = 0;
    engine::Ref<engine::ScrollView> mScrollRect;
    bool mIsDragging = false;
    bool mIsEnableForShowUp = false;
    engine::Vector3 mStartPositionSelecedABHero;
    engine::Vector3 mStartPositionOptionABHero;
    engine::Tween mSelectedMove;
    engine::Tween mSelectedSize;
    engine::Tween mOptionMove;
    engine::Tween mOptionSize;
    bool mIsAlreadySetupDataInStart = false;
};

}  // namespace Zorvan3D::inline UI
