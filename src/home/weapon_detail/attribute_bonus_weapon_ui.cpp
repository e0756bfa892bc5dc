/*
 * Turns a weapon's saved bonuses into rows of text and bars. The detail component looks up each
 * bonus and its rarity, then works out the value at the present rank and limit break, the gain of
 * the next step and the maximum. It hands these to the row, which knows nothing of weapons and
 * only formats them and scales them to its bars. Both bars of a row are measured against the same
 * maximum, so their widths compare directly.
 */
#include "home/weapon_detail/attribute_bonus_weapon_ui.h"

#include "core/tables/attribute_manager.h"
#include "core/utils/ability_values.h"
#include "core/utils/managers.h"
#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_AttributeBonusWeaponUI);
ENGINE_REGISTER(Zorvan3D_AttributeBonusWeaponDetailUI);

void Zorvan3D_AttributeBonusWeaponUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _attributeText, _upgradeAttributeText, _nextUpgradeAttributeText, _processUpgrade,
                  _processNextUpgrade, _iconAttribute, _maxWidth);
    fields.Need(_attributeText, _upgradeAttributeText, _nextUpgradeAttributeText, _processUpgrade, _processNextUpgrade,
                _iconAttribute);
}

void Zorvan3D_AttributeBonusWeaponUI::SetupIconAttribute(engine::Ref<engine::Sprite> icon) {
    _iconAttribute->SetSprite(icon);
}

float Zorvan3D_AttributeBonusWeaponUI::WidthOf(float value, float maximum) const {
    // Written as a negation so that a NaN maximum also gives 0, as zero and negative ones do. With
    // a maximum of 0.4 and a full width of 200, a value of 0.3 gives 150.
    if (!(maximum > 0.f)) return 0.f;
    return value / maximum * _maxWidth;
}

void Zorvan3D_AttributeBonusWeaponUI::SetWidth(engine::Ref<engine::RectTransform> bar, float width) const {
    bar->SetSize({width, bar->Size().y});
}

void Zorvan3D_AttributeBonusWeaponUI::SetupAttributeBonusWeapon(const std::string& description, float value,
                                                                float change, float maximum, const std::string& prefix,
                                                                const std::string& suffix, bool isNextRankUp,
                                                                bool isNextLimitBreak, bool isAfterUpgrade,
                                                                float /*delay*/) {
    _attributeText->SetText(description);
    const std::string valueText = prefix + engine::FixedText(value * 100.f, 0) + suffix;
    const float width = WidthOf(value, maximum);
    // With neither step flag set, isAfterUpgrade has no effect and the bar is set outright. Setup
    // passes a change of 0 in that case, so both bars come out equally wide.
    if (!isNextRankUp && !isNextLimitBreak) {
        SetWidth(_processUpgrade, width);
        _upgradeAttributeText->SetText(valueText);
        SetShown(_nextUpgradeAttributeText, false);
        SetWidth(_processNextUpgrade, WidthOf(value + change, maximum));
        return;
    }
    _nextUpgradeAttributeText->SetText(valueText);
    SetShown(_nextUpgradeAttributeText, false);
    if (!isAfterUpgrade) {
        SetWidth(_processUpgrade, width);
        SetWidth(_processNextUpgrade, WidthOf(value + change, maximum));
        return;
    }
    // The starting width has to be in place before the tween begins, as the bar grows from there.
    // With a value of 0.3, a change of 0.05, a maximum of 0.5 and a full width of 200, it grows
    // from 100 to 120.
    SetWidth(_processUpgrade, WidthOf(value - change, maximum));
    const float height = _processUpgrade->Size().y;
    // OutBack runs past its target before settling, which would carry a full bar beyond its end,
    // so a full one takes OutQuad, which does not overshoot. Testing the maximum first keeps the
    // division away from zero.
    const bool isBelowFull = maximum > 0.f && value / maximum < 1.f;
    engine::TweenProperty(_processUpgrade, &engine::RectTransform::Size, &engine::RectTransform::SetSize,
                          engine::Vector2{width, height}, DURATION_TIME)
        .Ease(isBelowFull ? engine::Easing::OutBack : engine::Easing::OutQuad);
}

void Zorvan3D_AttributeBonusWeaponDetailUI::Setup(const std::string& weaponID, bool isNextRankUp, bool isNextLimitBreak,
                                                  bool isAfterUpgrade) {
    using namespace Zorvan3D_GameUtils;
    const auto weapons = WeaponManager();
    const auto saved = SaveAndLoadDataManager();
    const auto attributes = Zorvan3D_AttributeManager::Instance;
    const Zorvan3D_WeaponInfo weapon = weapons->GetWeaponInfo(weaponID);
    if (!IsValidForWeaponInfo(weapon)) return;
    const int stars = weapon.WeaponConfiguration()->AmountStars();
    const int rank = saved->GetWeaponRankingLevel(weaponID);
    const int limitBreak = saved->GetWeaponLimitBreakLevel(weaponID);
    for (int order = 0; order < static_cast<int>(_attributeWeaponUI.size()); ++order) {
        const auto& row = _attributeWeaponUI[order];
        // Rows are switched both ways on every call, because the last weapon shown may have had
        // another star count: after a five-star weapon, a three-star one must lose rows 3 and 4.
        if (order >= stars) {
            SetShown(row, false);
            continue;
        }
        SetShown(row, true);
        const auto bonusID = saved->TryToGetAbilityBonusIDOfWeapon(order, weaponID);
        // Either lookup can come back empty, and the rarity is asked for only once there is an ID
        // to dereference.
        const auto rarity = bonusID ? saved->TryToGetRarityOfWeaponAbilityBonus(*bonusID, weaponID) : std::nullopt;
        if (!rarity) continue;
        const AbilityBonus& bonus = weapons->GetAbilityBonusForWeapon(*bonusID);
        const AbilityValue& record = bonus.GetAbilityValueInfo(*rarity);
        const float value = GetUpgradeAttributeValueFromAbilityBonus(record, rank, limitBreak);
        const float affect =
            GetAffectValueFromAbilityBonus_ForWeapon(weapon.WeaponConfiguration()->WeaponKind(), record);
        const float maximum = GetMaximumUpgradeAttributeValueFromAbilityBonus(record, stars);
        const std::string description = GetContentShowInUI(
            attributes->GetContentAttribute("G" + std::to_string(*bonusID)), value, affect, "&1", "&2");
        row->SetupIconAttribute(weapons->GetSpriteBonusAbilityIcon(bonus.AbilityType()));
        // The gain is the difference between two totals, with the other level held still: 0.20 now
        // and 0.26 at the next rank give 0.06. It stays 0 when no step is asked for.
        float change = 0.f;
        if (isNextRankUp) {
            change = GetUpgradeAttributeValueFromAbilityBonus(record, rank + 1, limitBreak) - value;
        } else if (isNextLimitBreak) {
            change = GetUpgradeAttributeValueFromAbilityBonus(record, rank, limitBreak + 1) - value;
        }
        // Only a value above 0 takes the plus sign; zero reads "0%", and a negative value brings
        // its own minus.
        row->SetupAttributeBonusWeapon(description, value, change, maximum, value > 0.f ? "+" : "", "%", isNextRankUp,
                                       isNextLimitBreak, isAfterUpgrade,
                                       DELAY_TIME_EACH_ATTRIBUTE * static_cast<float>(order));
    }
}

}  // namespace Zorvan3D::inline UI
