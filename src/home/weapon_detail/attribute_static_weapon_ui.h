#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_TextEffect;

// One stat of the weapon detail popup: its value, and beside it what the next upgrade adds. After an upgrade the old
// change flies into the value, which counts up, and the new change takes its place.
class Zorvan3D_AttributeStaticWeaponUI : public engine::Component {
public:
    static constexpr float DURATION_TIME = 0.7f;  // seconds of each change-label flight

    void Describe(engine::Fields& fields) override;

    // The symbol goes after the number when `isSymbolAfter`, else before it.
    void SetupValueAttribute(int value, const std::string& symbol, bool isSymbolAfter, bool isAnimated);
    void SetupValueAttribute(float value, const std::string& symbol, bool isSymbolAfter, bool isAnimated);
    void SetupUpgradeValue(int change, const std::string& symbol, bool isSymbolAfter, bool isAnimated);

    float StaticValue() const { return staticValue; }
    float UpgradeValue() const { return upgradeValue; }

private:
    void OnFirstFrame() override;
    void WriteValue(const std::string& number, float value, const std::string& symbol, bool isSymbolAfter,
                    bool isAnimated);
    void FlyChange(const std::string& changeText);
    void LandChange(std::string changeText);

    engine::Ref<engine::Text> _attributeText;
    engine::Ref<engine::Text> _upgradeAttributeText;
    engine::Ref<Zorvan3D_TextEffect> _textEffect;
    engine::Color _startColor = engine::Color::WHITE;
    engine::Color _endColor = engine::Color::WHITE;

    engine::Vector3 mUpgradeAttributeTextStartPosition;
    bool mHasStartPosition = false;
    engine::Tween mChangeColorTween;
    engine::Tween mTransformTextTween;
    float staticValue = 0.f;
    float upgradeValue = 0.f;
};

}  // namespace Zorvan3D::inline UI
