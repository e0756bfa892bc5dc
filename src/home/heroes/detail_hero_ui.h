#pragma once

#include <string>

#include "core/sound/audio_clip_data.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {
class EventTrigger;
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine

namespace Zorvan3D::inline UI {

// One card of the hero row: the hero's avatar, grey and locked until the hero is owned, in a frame that grows when the
// card is chosen. A short press chooses the hero on the hero screen; a drag passes to the row's scroll view.
class Zorvan3D_DetailHeroUI : public engine::Component, public engine::DragHandler {
public:
    static constexpr float SELECTION_DELAY = 0.15f;  // seconds in which a drag cancels the press

    void Describe(engine::Fields& fields) override;

    void SetupUnlockHero(bool isUnlock);
    void ShowSelectedTfm(bool isShow);
    void SelectedThisHero() { StartRoutine(SelectAfterDelay()); }
    void SetupDetailHero(int indexHero, const std::string& heroID);
    void SetScrollViewForOverrideDragEvent(engine::Ref<engine::ScrollView> scrollRect) { mScrollRect = scrollRect; }
    void PlaySelectingReadyHeroSound();

    const std::string& HeroID() const { return mHeroID; }
    int IndexHero() const { return mIndexHero; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    engine::Routine SelectAfterDelay();

    engine::Ref<engine::Image> _agentFrame;
    engine::Ref<engine::EventTrigger> _selectedAgentEventTrigger;
    engine::Color _selectedAgentColor = engine::Color::WHITE;
    engine::Color _unselectedAgentColor = engine::Color::GRAY;
    engine::Ref<engine::Image> _heroAvatarImage;
    engine::Ref<engine::SceneObject> _lockIconTfm;
    Zorvan3D_AudioClipData _audioClipSelectingAndReady;

    std::string mHeroID;
    int mIndexHero = 0;
    bool mIsUnlock = true;
    engine::Vector2 mSelectedSize{185.f, 120.f};
    engine::Vector2 mUnselectedSize{148.f, 96.f};
    engine::Color mUnlockColor{1.f, 1.f, 1.f, 1.f};
    engine::Color mLockColor{0.3f, 0.3f, 0.3f, 1.f};
    engine::Ref<engine::ScrollView> mScrollRect;
    bool mIsDragging = false;
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::RectTransform> mParentRect;
    bool mIsUpdateLayoutGroup = false;
    float mCountTimeUpdateLayoutGroup = 0.f;
};

}  // namespace Zorvan3D::inline UI
