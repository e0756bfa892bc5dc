/*
 * Polish runs one sweep, and its completion hands over to KeepSweeping for the rest. Each sweep
 * starts at the mirror image of its end, seen from the centre.
 */
#include "ui/animation/ui_polishing.h"

#include <array>

#include "engine/tween/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float PAUSE_SECONDS = 1.f;

// In the order of UIMovementType.
constexpr std::array<engine::Vector2, 8> DIRECTIONS{
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

}  // namespace

ENGINE_REGISTER(Zorvan3D_UIPolishing);

void Zorvan3D_UIPolishing::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isLoop, _animDurations, _delay, _loopType, _imgPolishing, _movementType);
}

void Zorvan3D_UIPolishing::Polish() {
    if (!_imgPolishing) return DestroyComponent();  // a shine left out takes its sweep with it
    Sweep().OnComplete(this, &Zorvan3D_UIPolishing::KeepSweeping);
}

engine::Vector2 Zorvan3D_UIPolishing::EndOfSweep() const {
    // Half the element plus the shine's whole width, on both axes. An element of 200 by 100 with a
    // shine 50 wide gives (150, 100), which Top_To_Bottom turns into an end of (0, -100) and so a
    // start of (0, 100).
    const engine::Vector2 extents =
        engine::RectTransform::Of(Object()).Size() / 2.f + _imgPolishing->Rectangle().Size().x;
    return extents * DIRECTIONS[static_cast<std::size_t>(_movementType)];
}

engine::Tween Zorvan3D_UIPolishing::Sweep() const {
    engine::RectTransform& shine = _imgPolishing->Rectangle();
    shine.SetAnchoredPosition(-EndOfSweep());
    return engine::TweenAnchoredPosition(&shine, EndOfSweep(), _animDurations);
}

// Each repeat waits its delay anew before it sweeps.
void Zorvan3D_UIPolishing::KeepSweeping() {
    // Sweep puts the shine back at its start while the sequence is being built, so it waits there
    // through the delay.
    engine::Sequence(this)
        .AppendInterval(_delay)
        .Append(Sweep())
        .AppendInterval(PAUSE_SECONDS)
        .Loops(_isLoop ? engine::ENDLESS : 1, _loopType);
}

}  // namespace Zorvan3D::inline UI
