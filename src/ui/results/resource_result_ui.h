#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline UI {

// A result tile's two images, its pill and what it shows, bound in content for whatever would change the picture. The
// result popup sets its tiles' pictures itself, so nothing in the game calls it.
class Zorvan3D_ResourceResultUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Without a resource image nothing changes.
    void SetResourceSprite(engine::Ref<engine::Sprite> sprite);

private:
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _resourceImage;
};

}  // namespace Zorvan3D::inline UI
