/*
 * Colours the whole line evenly, in two steps timed by the aim.
 */
#include "match/effects/lines/line_effect.h"

namespace Zorvan3D {

engine::Routine LineEffect::ChangeColorOfAimLine(engine::Color first, engine::Color last, float aimSeconds,
                                                 engine::Callback<> onChange) {
    constexpr float SHARE_BEFORE_CHANGE = 0.8f;
    Paint(first);
    // An aim of 2 s changes colour after 1.6 s, which leaves 0.4 s.
    co_await engine::Seconds(aimSeconds * SHARE_BEFORE_CHANGE);
    onChange();
    Paint(last);
}

void LineEffect::Paint(engine::Color color) {
    Line().SetStartColor(color);
    Line().SetEndColor(color);
}

}  // namespace Zorvan3D
