#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

// The way in which an image grows with its fill amount. The radial ones start at twelve o'clock.
ENGINE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

// Shows a sprite, or without one a plain rectangle. A sprite with a border is nine-sliced over the whole rectangle;
// any other keeps its proportions unless it is told to stretch.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    void Describe(Fields& fields) override;

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> newSprite) { sprite = newSprite; }
    // Shown in place of the sprite while it is set: a button's disabled look.
    void SetStandIn(Ref<Sprite> standIn) { mStandIn = standIn; }

    // From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = amount > 0.f ? Clamp01(amount) : 0.f; }

    void AddQuads(Painter& painter) const override;

private:
    void OnBuild(ObjectBuilder&, const Node&) override { SetFillAmount(fillAmount); }

    void AddWhole(Painter& painter, const Rect& rect) const;
    void AddSlices(Painter& painter, const Rect& rect) const;
    void AddLinearFill(Painter& painter, const Rect& rect) const;
    void AddRadialFill(Painter& painter, const Rect& rect) const;
    const Sprite* Shown() const { return (mStandIn ? mStandIn : sprite).Get(); }
    bool IsSliced() const { return Shown() && Shown()->Border() != Insets(); }

    Ref<Sprite> sprite;
    bool stretch = false;
    float borderScale = 1.f;
    FillDirection fill = FillDirection::Right;
    float fillAmount = 1.f;

    Ref<Sprite> mStandIn;
};

}  // namespace engine
