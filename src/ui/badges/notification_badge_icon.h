#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// One badge on a button's corner: a count, or a plain dot when its label is inactive.
class Zorvan3D_NotificationBadgeIcon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(int amount, engine::Ref<engine::Sprite> icon);
    bool IsShowAmountOfNotifications() const;

private:
    engine::Ref<engine::Text> _textAmountNotifications;
    engine::Ref<engine::Image> _imgIcon;
};

}  // namespace Zorvan3D::inline UI
