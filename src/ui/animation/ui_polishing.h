#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
}  // namespace engine

namespace Zorvan3D::inline UI {

ENGINE_ENUM(UIMovementType, Top_To_Bottom, Bottom_To_Top, Right_To_Left, Left_To_Right, TopLeft_To_BottomRight,
            TopRight_To_BottomLeft, BottomLeft_To_TopRight, BottomRight_To_TopLeft);

// Sweeps a shine across its element: once at the start, and after a delay again and again. It runs in game time.
class Zorvan3D_UIPolishing : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Polish();

private:
    void OnFirstFrame() override { Polish(); }

    engine::Vector2 EndOfSweep() const;
    engine::Tween Sweep() const;
    void KeepSweeping();

    bool _isLoop = true;
    float _animDurations = 1.7f;
    float _delay = 2.f;
    engine::LoopKind _loopType = engine::LoopKind::Restart;
    engine::Ref<engine::Image> _imgPolishing;  // a child, anchored at the centre
    UIMovementType _movementType = UIMovementType::Top_To_Bottom;
};

}  // namespace Zorvan3D::inline UI
