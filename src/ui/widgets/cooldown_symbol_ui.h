#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// A ring that fills over a cooldown, round the seconds that are left. It counts game time, and hides at the end.
class Zorvan3D_CooldownSymbolUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // The caller activates the object.
    void ShowCooldownSymbol(float cooldownDurations, engine::Callback<> actionForEndCooldownState);
    void UpdateCooldownUI();

private:
    void OnFrame() override { UpdateCooldownUI(); }

    float SecondsLeft() const;
    void ShowParts(bool isShown);

    engine::Ref<engine::Image> _imgCooldownSymbol;
    engine::Ref<engine::Text> _textRemaingingCooldown;

    engine::Callback<> mActionForEndCooldownState;
    float mCooldownDurations = 0.f;
    float mStartTimeToCount = 0.f;
};

}  // namespace Zorvan3D::inline UI
