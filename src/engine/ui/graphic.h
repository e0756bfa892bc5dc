#pragma once

#include "engine/render/paint.h"
#include "engine/ui/widget.h"

namespace engine {

class Painter;

// Something that a canvas shows, over its parent and its earlier siblings. An object has one at most. A subclass
// supplies the quads.
class Graphic : public Widget {
public:
    void Describe(Fields& fields) override { ENGINE_FIELDS(fields, color, hit, hitInsets); }

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // Multiplied into everything that it paints. It is a button's feedback, so it leaves the colour to the game.
    Color Tint() const { return mTint; }
    void SetTint(Color tint) { mTint = tint; }
    // On a canvas in the world, Always shows it through whatever stands in front.
    DepthTest GetDepthTest() const { return mDepthTest; }
    void SetDepthTest(DepthTest test) { mDepthTest = test; }

    // A graphic that takes hits catches the touches on its rectangle, however transparent it is.
    bool TakesHits() const { return hit; }
    void SetTakesHits(bool takesHits) { hit = takesHits; }
    const Insets& HitInsets() const { return hitInsets; }
    void SetHitInsets(const Insets& insets) { hitInsets = insets; }
    bool IsHitAt(Vector2 screenPoint) const;

    // In the object's own space. It only reads, and may never be called.
    virtual void AddQuads(Painter& painter) const = 0;

protected:
    explicit Graphic(bool takesHits = false) : hit(takesHits) {}

private:
    Color color;
    bool hit;
    Insets hitInsets;

    Color mTint;
    DepthTest mDepthTest = DepthTest::LessEqual;
};

}  // namespace engine
