#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Zorvan3D {

// Lifts a canvas in the world, such as an enemy's health bar, above the hero's bar while the two would overlap on the
// screen, as they do in a melee.
class ClearOfHeroBar : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _lift); }

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
    bool IsOverHeroBar() const;
    engine::Bounds HeroBarOnScreen(const engine::Camera& lens) const;

    float _lift = 10.f;  // world units: the hero's bar and his health figure

    engine::Vector3 mRest;
    engine::Ref<engine::RectTransform> mHeroBar;
};

}  // namespace Zorvan3D
