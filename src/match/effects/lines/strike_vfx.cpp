#include "match/effects/lines/strike_vfx.h"

#include "match/effects/effect_random.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_StrikeVFX);

void Zorvan3D_StrikeVFX::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _durationsExists, _amountPointsMin, _amountPointsMax, _curve, _tfmStartPointEffect,
                  _tfmEndPointEffect, _offsetRand, _frequency);
    fields.Need(_tfmStartPointEffect, _tfmEndPointEffect);
}

// A bolt of fewer than two points is refused in the content, where it can be mended, rather than drawn regardless.
void Zorvan3D_StrikeVFX::Check(const engine::Report& report) const {
    LineEffect::Check(report);
    report.Require(_amountPointsMin >= 2 && _amountPointsMax >= 2,
                   "The pointCounts of LineRenderer should greater than 2");
}

void Zorvan3D_StrikeVFX::OnCreate() {
    Line().SetPointCount(EffectRandom().Range(_amountPointsMin, _amountPointsMax));
    mKinks.resize(Line().Points().size());
    if (_curve) Line().SetWidthCurve(_curve);
}

void Zorvan3D_StrikeVFX::Setup(End start, End end) {
    mStartPoint = start;
    mEndPoint = end;
    Lay();
    CallAfter(_durationsExists, [this] { Object().SetActive(false); });
}

void Zorvan3D_StrikeVFX::Setup(End start, End end, float existDurations) {
    _durationsExists = existDurations;
    Setup(start, end);
}

void Zorvan3D_StrikeVFX::Setup(End start, End end, engine::Vector3 startOffset, engine::Vector3 endOffset) {
    mStartPositionOffset = startOffset;
    mEndPositionOffset = endOffset;
    Setup(start, end);
}

void Zorvan3D_StrikeVFX::Lay() {
    if (!mStartPoint || !mEndPoint) return;
    if (engine::Time::Now() > mBeganTimeToRandomNewPositions) Jitter();

    const engine::Vector3 start = mStartPoint->Position() + mStartPositionOffset;
    const engine::Vector3 end = mEndPoint->Position() + mEndPositionOffset;
    _tfmStartPointEffect->SetPosition(start);
    _tfmEndPointEffect->SetPosition(end);

    engine::LineRenderer& line = Line();
    const int count = line.PointCount();
    const engine::Vector3 step = (mEndPoint->Position() - mStartPoint->Position()) / static_cast<float>(count);
    line.SetPoint(0, start);
    for (int i = 1; i < count - 1; ++i) line.SetPoint(i, start + step * static_cast<float>(i) + mKinks[i]);
    line.SetPoint(count - 1, end);
}

// All kinks are drawn anew together and hold for the frequency. Drawn one a frame, as the line is laid afresh from the
// straight every frame, a bolt would show a single kink at a time and look like a wire.
void Zorvan3D_StrikeVFX::Jitter() {
    const auto sway = [] { return EffectRandom().Range(-1.f, 1.f); };
    for (engine::Vector3& kink : mKinks) kink = _offsetRand * engine::Vector3{sway(), sway(), sway()};
    mBeganTimeToRandomNewPositions = engine::Time::Now() + _frequency;
}

}  // namespace Zorvan3D
