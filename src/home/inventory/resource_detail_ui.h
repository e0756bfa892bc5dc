#pragma once

#include "core/game_consts.h"
#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace engine {
class EventTrigger;
class ScrollView;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_AllowScrollingMainScreenUIs;

// A tile of the resource tab: the owned amount of one currency, short. A tap describes the currency; drags go on to
// the list and the pager.
class Zorvan3D_ResourceDetailUI : public engine::Component, public engine::DragHandler {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(int amountResources);
    Currentcy CurrencyKind() const { return _currencyKind; }
    void OnShowDetailResourcePopup();
    void OnRunAnimation_PointerDown();
    void OnRunAnimation_PointerUp();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    engine::Ref<engine::EventTrigger> Trigger() const;

    Currentcy _currencyKind = Currentcy::Coin;
    engine::Ref<engine::EventTrigger> _eventTriggerShowResourceDetailUI;  // else the tile's own
    engine::Ref<engine::Text> _textAmountResources;
    Zorvan3D_AudioClipData _audioClipForClicking{"UI_click"};

    engine::Ref<engine::ScrollView> mScrollView;
    engine::Ref<Zorvan3D_AllowScrollingMainScreenUIs> mAllowScrollingMainScreenUIs;
    bool mIsDragging = false;
};

}  // namespace Zorvan3D::inline UI
