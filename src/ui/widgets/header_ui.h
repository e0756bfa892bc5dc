#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Canvas;
class EventTrigger;
}  // namespace engine

namespace Zorvan3D::inline UI {

ENGINE_ENUM(KindHeaderButton, None, Exp, CP, Coin, Gem);

// The hints of the home screen's header, of which a tap on a counter shows one and hides the one before.
class Zorvan3D_HeaderUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnShowHintHeader(KindHeaderButton kindHeader);
    void OnHideHintHeader(KindHeaderButton kindHeader);

    void ShowBlockRaycastHeader(bool isShow);
    // In camera mode the header falls behind every overlay canvas.
    void ChangeRenderModeCanvasHeader(bool isOverlayMode);

private:
    struct HeaderButton {
        void Describe(engine::Fields& fields);

        KindHeaderButton _kindHeaderButton = KindHeaderButton::None;
        engine::Ref<engine::EventTrigger> _eventTriggerShowHintHeader;
        engine::Ref<engine::Animator> _animatorShowHintHeader;
    };

    void OnFirstFrame() override { RegisterListener(); }

    void RegisterListener();
    void PlayHints(KindHeaderButton kind, bool isShow);

    std::vector<HeaderButton> _headerButtons;
    engine::Ref<engine::SceneObject> _blockHeaderTfm;
    engine::Ref<engine::Canvas> _canvasPriority1;

    KindHeaderButton mKindHeaderButton = KindHeaderButton::None;
};

}  // namespace Zorvan3D::inline UI
