/*
 * Measures UI rectangles in world and screen space, adjusts a pressed button's hit area and looks
 * up currency icons. The containment test compares world rectangles, while the visibility test
 * takes the four corners one by one, through the camera if there is one.
 */
#include "core/utils/widgets.h"

#include "core/utils/lookup.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

using engine::Vector2;

engine::Rect GetWorldRect(const engine::RectTransform& rectangle) {
    const auto [bottomLeft, topLeft, topRight, bottomRight] = rectangle.WorldCorners();
    // Two opposite corners define the result, so it matches the widget's outline as long as the
    // widget is not rotated.
    return engine::Rect::Between(bottomLeft, topRight);
}

bool FullyContains(const engine::RectTransform& outer, const engine::RectTransform& inner) {
    const engine::Rect a = GetWorldRect(outer);
    const engine::Rect b = GetWorldRect(inner);
    // Shared borders count as inside, so a rectangle fully contains itself.
    return a.x <= b.x && a.y <= b.y && a.Max().x >= b.Max().x && a.Max().y >= b.Max().y;
}

bool IsFullyVisibleOnScreen(const engine::RectTransform& rectangle, engine::Ref<engine::Camera> camera) {
    const auto screen = engine::Rect::Between({}, engine::CurrentDevice().ScreenSize());
    return std::ranges::all_of(rectangle.WorldCorners(), [&](engine::Vector3 corner) {
        return screen.Contains(camera ? camera->WorldToScreenPoint(corner) : corner);
    });
}

void RecalculateRaycastPadding(const engine::SceneObject& button, Vector2 scaleRatio, bool isDown) {
    const auto image = button.GetComponent<engine::Image>();
    if (!image) return;
    const Vector2 shrinkage = isDown ? glm::max(1.f - scaleRatio, 0.f) : Vector2();
    // Negative insets push the hit area outwards, half of the lost size on either side. A 200 x
    // 100 image scaled to 0.9 loses 20 x 10 and gets insets of -10 and -5. On release the
    // shrinkage is zero, which removes the widening, and a ratio above 1 adds none.
    const Vector2 inset = -0.5f * image->Rectangle().SizeDelta() * shrinkage;
    image->SetHitInsets({.left = inset.x, .bottom = inset.y, .right = inset.x, .top = inset.y});
}

engine::Ref<engine::Sprite> GetIconForCurrency(const std::vector<IconSetupForResourceUpgrade>& icons,
                                               Currentcy currency) {
    return OrZero(FindBy(icons, &IconSetupForResourceUpgrade::_currency, currency))._icon;
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
