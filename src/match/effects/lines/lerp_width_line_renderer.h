/*
 * Declares a line whose start width swings between two limits while it is enabled.
 */
#pragma once

#include "match/effects/lines/line_effect.h"

namespace Zorvan3D {

// A warning line whose start swells and shrinks.
class Zorvan3D_LerpWidthLineRenderer : public LineEffect {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _amountPositions, _minWidth, _maxWidth, _lerpSpeed);
    }

    void SetPositions(std::vector<engine::Vector3> positions) { Line().SetPoints(std::move(positions)); }
    void SetEnable(bool isEnable) { Line().SetEnabled(isEnable); }

private:
    void OnCreate() override;
    void OnFrame() override;

    int _amountPositions = 2;
    float _minWidth = 2.5f;
    float _maxWidth = 5.f;
    // The share of the remaining way covered per second: at 5, a frame of 0.02 s covers a tenth.
    float _lerpSpeed = 5.f;

    // Carried from frame to frame, since between the limits the width alone does not tell the
    // direction.
    bool mIsShrinkSize = false;
};

}  // namespace Zorvan3D
