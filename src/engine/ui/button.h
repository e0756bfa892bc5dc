#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "engine/ui/widget.h"

namespace engine {

class Sprite;

// Raises an event when its object, or a graphic below it, is clicked. The image on its own object darkens under the
// finger, and greys while the button is not interactable; such a button still swallows its clicks, and tells of them
// only to those who listen for a refusal, so that a spent button can still say why.
class Button : public Widget, public PressHandler, public ClickHandler {
public:
    void Describe(Fields& fields) override;

    Event<>& OnClick() { return mOnClick; }
    Event<>& OnRefusedClick() { return mOnRefusedClick; }

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool isInteractable);
    // Real seconds that a change of tint takes.
    void SetFadeDuration(float seconds) { fadeDuration = seconds; }

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    void ShowState(float seconds);

    bool interactable = true;
    Color pressedTint{0.82f, 0.82f, 0.82f};
    Color disabledTint{0.55f, 0.55f, 0.6f};
    Ref<Sprite> disabledSprite;  // in place of the disabled tint
    float fadeDuration = 0.08f;

    Event<> mOnClick;
    Event<> mOnRefusedClick;
    Tween mFade;
    bool mIsPressed = false;
};

}  // namespace engine
