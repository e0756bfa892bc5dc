#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// One ability bonus of a weapon: what it does, how far it has grown on a bar, and on a second bar behind it what the
// next rank-up or limit break would add.
class Zorvan3D_AttributeBonusWeaponUI : public engine::Component {
public:
    static constexpr float DURATION_TIME = 1.2f;  // seconds that the bar takes to grow after a step

    void Describe(engine::Fields& fields) override;

    void SetupIconAttribute(engine::Ref<engine::Sprite> icon);
    // Values are fractions: 0.12 reads "+12%" with that prefix and suffix. The delay is not used.
    void SetupAttributeBonusWeapon(const std::string& description, float value, float change, float maximum,
                                   const std::string& prefix, const std::string& suffix, bool isNextRankUp,
                                   bool isNextLimitBreak, bool isAfterUpgrade, float delay = 0.f);

private:
    // A part of the full width; none for a bar whose maximum is not above 0.
    float WidthOf(float value, float maximum) const;
    void SetWidth(engine::Ref<engine::RectTransform> bar, float width) const;

    engine::Ref<engine::Text> _attributeText;
    engine::Ref<engine::Text> _upgradeAttributeText;
    engine::Ref<engine::Text> _nextUpgradeAttributeText;
    engine::Ref<engine::RectTransform> _processUpgrade;
    engine::Ref<engine::RectTransform> _processNextUpgrade;
    engine::Ref<engine::Image> _iconAttribute;
    float _maxWidth = 0.f;
};

// The ability-bonus rows of one weapon, row i for its bonus of order i; rows past its star count hide.
class Zorvan3D_AttributeBonusWeaponDetailUI : public engine::Component {
public:
    static constexpr float DELAY_TIME_EACH_ATTRIBUTE = 0.02f;

    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _attributeWeaponUI);
        fields.Need(_attributeWeaponUI);
    }

    // With a preview, each row also shows what the next rank-up or limit break adds; the rank-up wins when both are
    // asked for. After a step the bars grow from their old values.
    void Setup(const std::string& weaponID, bool isNextRankUp, bool isNextLimitBreak, bool isAfterUpgrade);

private:
    std::vector<engine::Ref<Zorvan3D_AttributeBonusWeaponUI>> _attributeWeaponUI;
};

}  // namespace Zorvan3D::inline UI
