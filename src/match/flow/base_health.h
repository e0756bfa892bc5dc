#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Entity {

// The bar over a fighter. Health drops at once, with a paler fill trailing after it, and springs up when healed. The
// shield is drawn on the scale of the health. At no health the bar deactivates its object. A bar is its health fill,
// the paler loss fill and their background, which the check asks of every bar; the shield, its loss image and the texts
// may be left out.
class Zorvan3D_BaseHealth : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Leaves the fills as they are.
    void SetupHealthBar(int maxHealth);
    // After the health has been set up.
    void SetupShieldBar(int maxShield);
    void UpdateHealth(int health);
    void UpdateShieldBar(int remainingShield);
    int GetCurrentHealth() const { return mCurrentHealth; }

    // Tips it towards the camera, at this yaw in degrees.
    void UpdateRotationHealthBar(float newRotation);
    void UpdateTextLevel(int level);
    // The images only; the texts stay.
    void ControlActivatingOfHealthBar(bool isTurnOn);

private:
    static constexpr float DURATION_ANIMATION = 1.25f;  // seconds

    float ShareOfMaxHealth(int amount) const;
    void ShowGain();
    void ShowLoss();
    void TrailHealth();
    void ShowHealthText();

    engine::Ref<engine::Image> _imgHealthBar;
    engine::Ref<engine::Image> _imgLossHealthBar;
    engine::Ref<engine::Image> _imgShieldHealthBar;
    engine::Ref<engine::Image> _imgLossShieldHealthBar;  // shown and hidden with the others, but never filled
    engine::Ref<engine::Image> _imgBGOfHealthBar;
    engine::Ref<engine::Text> _textLevel;
    engine::Ref<engine::Text> _textHealth;

    int mCurrentHealth = 0;
    int mMaxHealth = 0;
    engine::Tween mHealthBarSequence;
    engine::Tween mLossHealthBarSequence;
    engine::Tween mShieldBarSequence;
};

// The bar at the top of the screen, which stays only in an area that has a boss.
class Zorvan3D_BossHealth : public Zorvan3D_BaseHealth {
    void OnFirstFrame() override;
};

}  // namespace Zorvan3D::inline Entity
