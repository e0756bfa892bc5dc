#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Sprite;

// A sprite in the world, centred in its object's x-y plane: turn the object by 90 about x to lay it on the floor.
class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;

    void SetSprite(Ref<Sprite> newSprite) { sprite = newSprite; }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    // Before the object's scale; empty without a sprite.
    Bounds LocalBounds() const;

    void Draw(DrawList& list) const override;

private:
    Ref<Sprite> sprite;
    Color color;
    float width = 1.f;       // in its object's units; the height follows the sprite's shape
    bool billboard = false;  // it faces the camera however its object is turned
    bool additive = false;
    int order = -10;  // under particles and lines
};

}  // namespace engine
