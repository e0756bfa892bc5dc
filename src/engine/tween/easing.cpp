/*
 * Bends a tween's progress along the chosen curve, with the shapes taken from glm.
 */
#include "engine/tween/easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Easing easing, float progress) {
    // The ends are settled before any curve is asked, so rounding inside one cannot leave a tween
    // short of its target, and glm gets only values between 0 and 1.
    if (progress <= 0.f) return 0.f;
    if (progress >= 1.f) return 1.f;
    switch (easing) {
        case Easing::Linear:
            // Falls out to the plain progress below: 0.25 stays 0.25.
            break;
        case Easing::InSine:
            return glm::sineEaseIn(progress);
        case Easing::OutSine:
            return glm::sineEaseOut(progress);
        case Easing::InOutSine:
            return glm::sineEaseInOut(progress);
        case Easing::InQuad:
            return glm::quadraticEaseIn(progress);
        case Easing::OutQuad:
            return glm::quadraticEaseOut(progress);
        case Easing::InOutQuad:
            return glm::quadraticEaseInOut(progress);
        case Easing::InCubic:
            return glm::cubicEaseIn(progress);
        case Easing::OutCubic:
            return glm::cubicEaseOut(progress);
        case Easing::InOutCubic:
            return glm::cubicEaseInOut(progress);
        // Dips below 0 before it rises, as OutBack runs past 1 before it settles, so whoever uses
        // the result has to cope with values outside 0 to 1.
        case Easing::InBack:
            return glm::backEaseIn(progress);
        case Easing::OutBack:
            return glm::backEaseOut(progress);
        case Easing::OutElastic:
            return glm::elasticEaseOut(progress);
        case Easing::OutBounce:
            return glm::bounceEaseOut(progress);
    }
    return progress;
}

}  // namespace engine
