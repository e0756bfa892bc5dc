/*
 * Reads the listed points once, at creation, and later hands the stored positions to an endless
 * tween.
 */
#include "ui/decor/movement_animation_loop.h"

namespace Zorvan3D::inline Utils {

ENGINE_REGISTER(Zorvan3D_MovementAnimationLoop);

void Zorvan3D_MovementAnimationLoop::Move() {
    if (mListPathPositions.empty() || _durationsToCompleteACycle <= 0.f) return;  // a cycle of no time stays still
    const auto follow = _isLocalPaths ? engine::TweenLocalPath : engine::TweenPath;
    follow(Object(), mListPathPositions, _durationsToCompleteACycle, _pathType).Loops(engine::ENDLESS);
}

void Zorvan3D_MovementAnimationLoop::OnCreate() {
    for (const auto& point : _listPaths) {
        if (!point) {
            // An empty entry still adds a default vector, so the path keeps one point per entry.
            mListPathPositions.emplace_back();
        } else {
            // Must be the same space that Move() picks its tween for.
            mListPathPositions.push_back(_isLocalPaths ? point->LocalPosition() : point->Position());
        }
    }
}

}  // namespace Zorvan3D::inline Utils
