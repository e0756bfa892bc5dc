#pragma once

#include "engine/render/effects/line_renderer.h"

namespace Zorvan3D {

// A component that shapes the line on its own object.
class LineEffect : public engine::Component {
public:
    void Check(const engine::Report& report) const override {
        report.Require(static_cast<bool>(GetComponent<engine::LineRenderer>()), "it needs a LineRenderer beside it");
    }

protected:
    engine::LineRenderer& Line() const { return *GetComponent<engine::LineRenderer>(); }
    // The line takes its first colour at once, and its last when most of the aim is over: the cue to dodge.
    engine::Routine ChangeColorOfAimLine(engine::Color first, engine::Color last, float aimSeconds,
                                         engine::Callback<> onChange);

private:
    void Paint(engine::Color color);
};

}  // namespace Zorvan3D
