#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// The icon and the amount of one cost, which turns red when the player cannot pay it.
class Zorvan3D_ResourceShowingUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Leaves the colour as it is.
    void Setup(int amount, engine::Ref<engine::Sprite> resourceSprite);
    void Setup(int amount, engine::Ref<engine::Sprite> resourceSprite, bool isEnoughResource);
    // "100/40": the price, and then the balance.
    void Setup(int amount, int owningAmount, engine::Ref<engine::Sprite> resourceSprite);

private:
    engine::Ref<engine::Text> _textAmount;
    engine::Ref<engine::Image> _resourceIcon;
    engine::Color _colorForEnoughResource = engine::Color::WHITE;
    engine::Color _colorForNotEnoughResource = engine::Color::RED;
};

}  // namespace Zorvan3D::inline UI
