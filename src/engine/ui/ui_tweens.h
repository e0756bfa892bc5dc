#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Tweens of the interface. A rectangle's tweens have its object as their target, like those of position and scale;
// a graphic is a target of its own.
namespace engine {

// Snapping rounds the position to whole units all the way.
enum class Snapping { Off, On };

Tween TweenAnchoredPosition(Ref<RectTransform> rectangle, Vector2 to, float seconds, Snapping snapping = Snapping::Off);
Tween TweenSizeDelta(Ref<RectTransform> rectangle, Vector2 to, float seconds);

Tween TweenColor(Ref<Graphic> graphic, Color to, float seconds);
Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds);
Tween TweenFill(Ref<Image> image, float to, float seconds);
Tween TweenFontSize(Ref<Text> text, float to, float seconds);

}  // namespace engine
