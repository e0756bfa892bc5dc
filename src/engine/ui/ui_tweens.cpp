/*
 * Builds the interface's tweens from a getter, a setter, a target value and a duration. Rectangles
 * go through lambdas, so that their object can be the tween's target; graphics hand over their own
 * accessors.
 */
#include "engine/ui/ui_tweens.h"

namespace engine {

Tween TweenAnchoredPosition(Ref<RectTransform> rectangle, Vector2 to, float seconds, Snapping snapping) {
    return TweenValue(
        &rectangle->Object(), [=] { return rectangle->AnchoredPosition(); },
        [=](Vector2 at) { rectangle->SetAnchoredPosition(snapping == Snapping::On ? glm::round(at) : at); }, to,
        seconds);
}

Tween TweenSizeDelta(Ref<RectTransform> rectangle, Vector2 to, float seconds) {
    return TweenValue(
        &rectangle->Object(), [=] { return rectangle->SizeDelta(); },
        [=](Vector2 delta) { rectangle->SetSizeDelta(delta); }, to, seconds);
}

Tween TweenColor(Ref<Graphic> graphic, Color to, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenFill(Ref<Image> image, float to, float seconds) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

// Each new size makes the label's cached fitting stale, so its text is measured again when next
// drawn.
Tween TweenFontSize(Ref<Text> text, float to, float seconds) {
    return TweenProperty(text, &Text::FontSize, &Text::SetFontSize, to, seconds);
}

}  // namespace engine
