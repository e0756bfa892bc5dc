#include "match/effects/navigator_symbols.h"

#include "core/utils/screen_geometry.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "match/effects/effect_manager.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView);
ENGINE_REGISTER(Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView);
ENGINE_REGISTER(Zorvan3D_NavigatorSymbolWhenNuclearBombOutsideCameraView);

namespace {

// How far from the edge of the screen something is when its marker is opaque, in widths of the screen.
constexpr float FADE_DISTANCE = 0.125f;

// A point behind the camera projects to the opposite side of the screen, so it is mirrored back, and far out.
engine::Vector2 OffsetFromCenter(engine::Vector3 projected, engine::Vector2 screen) {
    const engine::Vector2 offset = engine::Vector2(projected) - screen / 2.f;
    return projected.z < 0.f ? engine::Normalized(-offset) * engine::Length(screen) : offset;
}

}  // namespace

void NavigatorSymbol::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _imgNavigatorSymbol);
    fields.Need(_imgNavigatorSymbol);
}

bool NavigatorSymbol::PointAt(engine::Vector3 position) {
    const auto camera = engine::Camera::Main();
    const auto effects = Zorvan3D_EffectManager::Instance;
    if (!camera || !effects) {
        Object().SetActive(false);
        return false;
    }

    const engine::Vector2 screen(engine::CurrentDevice().ScreenSize());
    const engine::Vector2 outwards = OffsetFromCenter(camera->WorldToScreenPoint(position), screen);
    const engine::Vector2 point = screen / 2.f + outwards;
    const auto crossing = effects->CrossingOfMarkerFrame(point);
    Object().SetActive(crossing.has_value());
    if (!crossing) return false;

    // Faded in the frame that it is placed, so that it never shows for a frame at the strength it had elsewhere.
    Face(outwards);
    Object().SetPosition({*crossing, 0.f});
    const float distance = Zorvan3D_GameUtils::GetNearestDistanceToScreenEdges({point, 0.f});
    SetOpacity(engine::Clamp01(distance / (screen.x * FADE_DISTANCE)));
    return true;
}

void NavigatorSymbol::SetOpacity(float alpha) {
    _imgNavigatorSymbol->SetAlpha(alpha);
}

void Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView::Describe(engine::Fields& fields) {
    NavigatorSymbol::Describe(fields);
    ENGINE_FIELDS(fields, _imgForAttackingSymbol, _spriteNavigatorRed, _spriteNavigatorGray);
    fields.Need(_imgForAttackingSymbol, _spriteNavigatorRed, _spriteNavigatorGray);
}

void Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView::PointAt(engine::Vector3 position,
                                                                 NavigatorSymbolKindForEnemy kind) {
    using enum NavigatorSymbolKindForEnemy;
    // Most enemies are in view, and their hidden markers need no dressing.
    if (!NavigatorSymbol::PointAt(position)) return;
    _imgNavigatorSymbol->SetSprite(kind == JustNotDetectTarget ? _spriteNavigatorGray : _spriteNavigatorRed);
    _imgForAttackingSymbol->Object().SetActive(kind == AttackingHero);
}

void Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView::Face(engine::Vector2 outwards) {
    Object().SetEulerAngles({0.f, 0.f, std::atan2(outwards.y, outwards.x) * engine::RADIANS_TO_DEGREES});
    _imgForAttackingSymbol->Object().SetRotation(engine::IDENTITY);
}

void Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView::SetOpacity(float alpha) {
    NavigatorSymbol::SetOpacity(alpha);
    _imgForAttackingSymbol->SetAlpha(alpha);
}

void Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView::Face(engine::Vector2 outwards) {
    engine::RectTransform::Of(Object()).SetPivot({outwards.x < 0.f ? 0.f : 1.f, outwards.y < 0.f ? 0.f : 1.f});
}

}  // namespace Zorvan3D
