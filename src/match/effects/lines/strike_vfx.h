#pragma once

#include "match/effects/lines/line_effect.h"

namespace Zorvan3D {

// A bolt of lightning between two objects, which may move. It deactivates itself when its time is over.
class Zorvan3D_StrikeVFX : public LineEffect {
public:
    using End = engine::Ref<engine::SceneObject>;

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    void Setup(End start, End end);
    void Setup(End start, End end, float existDurations);
    void Setup(End start, End end, engine::Vector3 startOffset, engine::Vector3 endOffset);

private:
    void OnCreate() override;
    void OnAfterFrame() override { Lay(); }
    void Lay();
    void Jitter();

    float _durationsExists = 0.35f;
    int _amountPointsMin = 8;
    int _amountPointsMax = 14;  // excluded
    engine::Curve _curve;       // of the width
    End _tfmStartPointEffect;
    End _tfmEndPointEffect;
    engine::Vector3 _offsetRand{1.f};  // the most by which a kink leaves the straight line
    float _frequency = 0.1f;           // seconds for which the kinks hold

    End mStartPoint;
    End mEndPoint;
    engine::Vector3 mStartPositionOffset;
    engine::Vector3 mEndPositionOffset;
    std::vector<engine::Vector3> mKinks;  // one for each point
    float mBeganTimeToRandomNewPositions = 0.f;
};

}  // namespace Zorvan3D
