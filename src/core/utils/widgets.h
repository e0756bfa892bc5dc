#pragma once

#include <vector>

#include "core/records/icon_setup_for_resource_upgrade.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

engine::Rect GetWorldRect(const engine::RectTransform& rectangle);
bool FullyContains(const engine::RectTransform& outer, const engine::RectTransform& inner);
// Without a camera, the rectangle is on an overlay canvas, where world positions are pixels.
bool IsFullyVisibleOnScreen(const engine::RectTransform& rectangle, engine::Ref<engine::Camera> camera);

// A button that shrinks while it is pressed would slip from under the finger, so its hit area widens to make up.
void RecalculateRaycastPadding(const engine::SceneObject& button, engine::Vector2 scaleRatio, bool isDown);

engine::Ref<engine::Sprite> GetIconForCurrency(const std::vector<IconSetupForResourceUpgrade>& icons,
                                               Currentcy currency);

}  // namespace Zorvan3D::Zorvan3D_GameUtils
