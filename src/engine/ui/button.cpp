#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace engine {

ENGINE_REGISTER(Button);

void Button::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, interactable, pressedTint, disabledTint, disabledSprite, fadeDuration);
}

void Button::SetInteractable(bool isInteractable) {
    interactable = isInteractable;
    ShowState(0.f);
}

// A button that was hidden under the finger never heard of the release.
void Button::OnEnable() {
    mIsPressed = false;
    ShowState(0.f);
}

void Button::OnPointerDown(const PointerEvent&) {
    mIsPressed = true;
    ShowState(fadeDuration);
}

void Button::OnPointerUp(const PointerEvent&) {
    mIsPressed = false;
    ShowState(fadeDuration);
}

void Button::OnPointerClick(const PointerEvent&) {
    (interactable ? mOnClick : mOnRefusedClick).Raise();
}

void Button::ShowState(float seconds) {
    const Ref<Image> image = GetComponent<Image>();
    if (!image) return;
    image->SetStandIn(interactable ? nullptr : disabledSprite);
    Color tint = mIsPressed ? pressedTint : Color::WHITE;
    if (!interactable) tint = disabledSprite ? Color::WHITE : disabledTint;

    mFade.Kill();
    if (seconds <= 0.f) return image->SetTint(tint);
    // Its target is the button, so that completing or killing the image's own tweens leaves the tint alone.
    const auto setTint = [image](Color between) {
        if (image) image->SetTint(between);
    };
    mFade = TweenValue(
                this, [from = image->Tint()] { return from; }, setTint, tint, seconds)
                .RealTime();
}

}  // namespace engine
