/*
 * Shows a ground mark that swells from nothing to a blast's radius and can fade meanwhile. Setup
 * stores the final scale and the object to watch; each frame then covers a share of the remaining
 * difference, so growth slows towards the end.
 */
#include "match/effects/warning_area_of_explosion.h"

#include "engine/render/effects/sprite_renderer.h"

namespace Zorvan3D {

ENGINE_REGISTER(Zorvan3D_WarningAreaOfExplosion);

namespace {

constexpr float FADED_ALPHA = 0.1f;
constexpr float FADE_SPEED_SHARE = 0.5f;

}  // namespace

void Zorvan3D_WarningAreaOfExplosion::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _speedLerp, _spriteRenderer, _isLerpSpriteColor);
}

void Zorvan3D_WarningAreaOfExplosion::OnCreate() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void Zorvan3D_WarningAreaOfExplosion::Setup(float radius, engine::Ref<engine::SceneObject> projectile,
                                            engine::Vector3 position) {
    mTarget = projectile;
    mRadius = radius;
    Object().SetPosition(position);
    if (!_spriteRenderer) return;

    // Half the sprite's width turns the radius into a scale: half width 2.5 and radius 5 give 2. A
    // sprite without width gets 0, which avoids a division by zero.
    const float halfWidth = _spriteRenderer->LocalBounds().max.x;
    const float scale = halfWidth > 0.f ? radius / halfWidth : 0.f;
    mNewLocalScale = {scale, scale, 0.f};
    _spriteRenderer->Object().SetLocalScale(engine::ZERO);
    if (_isLerpSpriteColor) _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(1.f));
}

void Zorvan3D_WarningAreaOfExplosion::OnFrame() {
    // Comes before the renderer test, so that a mark without a sprite still ends with its
    // projectile. A null target never ends it.
    if (mTarget && !mTarget->IsActive()) return Object().SetActive(false);
    if (!_spriteRenderer) return;

    const float step = _speedLerp * engine::Time::Delta();
    engine::SceneObject& mark = _spriteRenderer->Object();
    mark.SetLocalScale(engine::Lerp(mark.LocalScale(), mNewLocalScale, step));
    if (!_isLerpSpriteColor) return;
    const engine::Color color = _spriteRenderer->GetColor();
    _spriteRenderer->SetColor(engine::Lerp(color, color.WithAlpha(FADED_ALPHA), step * FADE_SPEED_SHARE));
}

}  // namespace Zorvan3D
