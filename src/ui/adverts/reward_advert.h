#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Shows the end point's rewarded advert, or, when none is ready, says so in a toast over the button that asked.
void OfferRewardAdvert(const std::string& endPoint, engine::SceneObject& button, engine::Callback<> earned);

}  // namespace Zorvan3D::inline UI
