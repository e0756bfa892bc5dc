#pragma once

#include "engine/base/enumeration.h"

namespace engine {

// How a tween spreads its change over its time. "In" starts gently and "Out" ends gently; Back and Elastic overshoot.
ENGINE_ENUM(Easing, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InBack, OutBack, OutElastic, OutBounce);

// Exactly 0 at a progress of 0 or less, and exactly 1 from 1 on.
float Eased(Easing easing, float progress);

}  // namespace engine
