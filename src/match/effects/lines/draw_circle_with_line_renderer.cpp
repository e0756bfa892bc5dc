#include "match/effects/lines/draw_circle_with_line_renderer.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_DrawCircleWithLineRenderer);

namespace {

constexpr int NUM_CAP_VERTICES = 6;
constexpr float STANDARD_RADIUS = 100.f;
constexpr float STANDARD_FRAME_RATE = 60.f;
constexpr float HEIGHT = 0.1f;
constexpr float MAX_SAG = 0.1f;  // of a chord, inside the true circle

std::vector<engine::Vector3> CirclePoints(float radius) {
    if (radius <= MAX_SAG) return {};
    const float cosine = 1.f - MAX_SAG / radius;
    const int segments = engine::CeilToInt(engine::PI / std::acos(cosine));
    std::vector<engine::Vector3> points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = 2.f * engine::PI * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius, 0.f);
    }
    return points;
}

}  // namespace

void Zorvan3D_DrawCircleWithLineRenderer::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _animationCurve, _lineMaterial, _currentRadius, _lineWidth, _ratioBetweenWidthAndHeight,
                  _ratationSpeed);
    fields.Need(_lineMaterial);
}

void Zorvan3D_DrawCircleWithLineRenderer::OnCreate() {
    engine::LineRenderer& line = Line();
    line.SetLocal(true);
    line.SetCapVertices(NUM_CAP_VERTICES);
    line.SetStartWidth(_lineWidth);
    line.SetEndWidth(_lineWidth);
    mMaterial = _lineMaterial->Copy();
    mMaterial->SetMainTextureScale({_ratioBetweenWidthAndHeight, 1.f});
    line.SetMaterial(mMaterial.get());
}

void Zorvan3D_DrawCircleWithLineRenderer::Setup(engine::Ref<engine::SceneObject> followTarget, float radius,
                                                float scaleTime, bool isUsingLerp, engine::Color startColor,
                                                engine::Color endColor) {
    mFollowTarget = followTarget;
    mScaleTime = scaleTime;
    mOldRadius = _currentRadius;
    mNewRadius = radius;
    mCountTimeScale = 0.f;
    // A change that is given no time is made at once.
    mIsUsingLerp = isUsingLerp && scaleTime > 0.f;
    if (!mIsUsingLerp) _currentRadius = radius;
    Line().SetStartColor(startColor);
    Line().SetEndColor(endColor);
    Follow();
    DrawCircle();
}

void Zorvan3D_DrawCircleWithLineRenderer::OnAfterFrame() {
    if (mIsUsingLerp) EaseRadius();
    Follow();
    if (_currentRadius == 0.f) return;
    const float frames = STANDARD_FRAME_RATE * engine::Time::SmoothDelta();
    Object().Rotate(_ratationSpeed * frames * STANDARD_RADIUS / _currentRadius);
}

// A change ends when its time is over, on the new radius, whatever the curve's last value: a curve that stops short of
// 1 would otherwise leave the ring off the range it shows, and rebuilt every frame for good.
void Zorvan3D_DrawCircleWithLineRenderer::EaseRadius() {
    mCountTimeScale += engine::Time::Delta();
    mIsUsingLerp = mCountTimeScale < mScaleTime;
    const float share = _animationCurve.Evaluate(mCountTimeScale / mScaleTime);
    _currentRadius = mIsUsingLerp ? engine::LerpUnclamped(mOldRadius, mNewRadius, share) : mNewRadius;
    DrawCircle();
}

void Zorvan3D_DrawCircleWithLineRenderer::Follow() {
    if (mFollowTarget) Object().SetPosition(engine::WithY(mFollowTarget->Position(), HEIGHT));
}

void Zorvan3D_DrawCircleWithLineRenderer::DrawCircle() {
    Line().SetPoints(CirclePoints(_currentRadius));
}

}  // namespace Zorvan3D::inline Entity
