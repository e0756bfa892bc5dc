#pragma once

#include "core/sound/audio_clip_data.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Button;
class EventTrigger;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Sells more room in the weapon or the gear list, for rubies, up to 150 slots.
class Zorvan3D_GetMoreSlotsPopup : public Zorvan3D_BasePopup {
public:
    static constexpr int PRICE = 45;  // rubies a slot
    static constexpr int MAX_SLOTS = 150;

    void Describe(engine::Fields& fields) override;

    void Setup(bool isGetSlotsForWeapons, int amountUsingSlots);
    void OnChangeSlotsWillBuy(bool isIncrease);
    void OnConfirmToExpand();
    void OnClose_Down();
    void OnClose_Up();
    void UpdateTexts();
    void ShowWarning(const std::string& warning) const;

protected:
    void OnEnable() override;

private:
    void OnFirstFrame() override;

    engine::Ref<engine::EventTrigger> _eventTriggerButtonClose;
    engine::Ref<engine::Button> _btnIncreaseSlotsWillBuy;
    engine::Ref<engine::Button> _btnDecreaseSlotsWillBuy;
    engine::Ref<engine::Button> _btnExpand;
    engine::Ref<engine::Text> _textCurrentSlots;
    engine::Ref<engine::Text> _textAmountSlotsWillBeExpanded;
    engine::Ref<engine::Text> _textAmountCurrenciesToBuy;
    engine::Ref<engine::SceneObject> _layerGetMoreSlotsForWeapon;
    engine::Ref<engine::SceneObject> _layerGetMoreSlotsForGear;
    Zorvan3D_AudioClipData _expandSuccessAudioClip{"UI_expand"};

    // Whole numbers, not bytes: an inventory of 256 items or more would wrap its count to a small figure.
    int mAmountSlotsWillBuy = 0;
    int mAmountUsingSlots = 0;
    int mAmountLimitSlots = 20;
    bool mIsGetSlotsForWeapons = true;
};

}  // namespace Zorvan3D::inline UI
