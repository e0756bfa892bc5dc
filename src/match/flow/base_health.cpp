#include "match/flow/base_health.h"

#include "enemies/bosses/base_boss.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Zorvan3D::inline Entity {

ENGINE_REGISTER(Zorvan3D_BaseHealth);
ENGINE_REGISTER(Zorvan3D_BossHealth);

void Zorvan3D_BaseHealth::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _imgHealthBar, _imgLossHealthBar, _imgShieldHealthBar, _imgLossShieldHealthBar,
                  _imgBGOfHealthBar, _textLevel, _textHealth);
    fields.Need(_imgHealthBar, _imgLossHealthBar, _imgBGOfHealthBar);
}

void Zorvan3D_BaseHealth::SetupHealthBar(int maxHealth) {
    mCurrentHealth = mMaxHealth = maxHealth;
    ShowHealthText();
}

void Zorvan3D_BaseHealth::SetupShieldBar(int maxShield) {
    // A slide of the shield still under way would paint over the new one.
    mShieldBarSequence.Kill();
    if (_imgShieldHealthBar) _imgShieldHealthBar->SetFillAmount(ShareOfMaxHealth(maxShield));
}

void Zorvan3D_BaseHealth::UpdateHealth(int health) {
    const bool isGain = health > std::exchange(mCurrentHealth, health);
    // A rise that is still under way would paint over the new value.
    mHealthBarSequence.Kill();
    isGain ? ShowGain() : ShowLoss();
    if (health <= 0) {
        mHealthBarSequence.Kill();
        mLossHealthBarSequence.Kill();
        Object().SetActive(false);
    }
    ShowHealthText();
}

void Zorvan3D_BaseHealth::UpdateShieldBar(int remainingShield) {
    mShieldBarSequence.Kill();
    if (!_imgShieldHealthBar) return;
    mShieldBarSequence =
        engine::TweenFill(_imgShieldHealthBar, ShareOfMaxHealth(remainingShield), DURATION_ANIMATION / 2.f)
            .Ease(engine::Easing::OutBack);
}

void Zorvan3D_BaseHealth::UpdateRotationHealthBar(float newRotation) {
    if (const auto camera = engine::Camera::Main()) {
        Object().SetEulerAngles({camera->Object().EulerAngles().x, newRotation, 0.f});
    }
}

void Zorvan3D_BaseHealth::UpdateTextLevel(int level) {
    if (_textLevel) _textLevel->SetText(std::to_string(level));
}

void Zorvan3D_BaseHealth::ControlActivatingOfHealthBar(bool isTurnOn) {
    for (const auto& image :
         {_imgHealthBar, _imgLossHealthBar, _imgLossShieldHealthBar, _imgShieldHealthBar, _imgBGOfHealthBar}) {
        if (image) image->SetEnabled(isTurnOn);
    }
}

// A bar that has not been set up yet has no maximum, and draws empty rather than divide by it.
float Zorvan3D_BaseHealth::ShareOfMaxHealth(int amount) const {
    return mMaxHealth > 0 ? engine::Clamp01(static_cast<float>(amount) / static_cast<float>(mMaxHealth)) : 0.f;
}

void Zorvan3D_BaseHealth::ShowGain() {
    const float share = ShareOfMaxHealth(mCurrentHealth);
    mHealthBarSequence = engine::TweenFill(_imgHealthBar, share, DURATION_ANIMATION).Ease(engine::Easing::OutBack);
    // A slide still under way towards the lower health would pull the trailing fill back below the new one.
    mLossHealthBarSequence.Kill();
    _imgLossHealthBar->SetFillAmount(share);
}

void Zorvan3D_BaseHealth::ShowLoss() {
    _imgHealthBar->SetFillAmount(ShareOfMaxHealth(mCurrentHealth));
    if (!mLossHealthBarSequence.IsRunning()) TrailHealth();
}

// Hits that land during one slide are caught up with in the next.
void Zorvan3D_BaseHealth::TrailHealth() {
    const float share = ShareOfMaxHealth(mCurrentHealth);
    if (_imgLossHealthBar->FillAmount() == share) return;
    mLossHealthBarSequence = engine::TweenFill(_imgLossHealthBar, share, DURATION_ANIMATION)
                                 .OnComplete(this, &Zorvan3D_BaseHealth::TrailHealth);
}

void Zorvan3D_BaseHealth::ShowHealthText() {
    if (_textHealth) _textHealth->SetText(std::to_string(mCurrentHealth));
}

void Zorvan3D_BossHealth::OnFirstFrame() {
    if (!engine::Find<Zorvan3D_BaseBoss>()) Object().SetActive(false);
}

}  // namespace Zorvan3D::inline Entity
