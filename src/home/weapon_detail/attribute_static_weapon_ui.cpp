/*
 * Shows one weapon stat and the change beside it, written at once or animated. Both value
 * overloads format their number and meet in WriteValue, which keeps the last value so that an
 * animated write can tell how far the number moved. The change label goes its own way:
 * SetupUpgradeValue sets it directly or hands it to FlyChange, which runs a colour tween and a
 * position tween that end in LandChange. The flight depends on the label's resting position,
 * captured once and restored after each landing.
 */
#include "home/weapon_detail/attribute_static_weapon_ui.h"

#include <cmath>

#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

namespace {

std::string WithSymbol(const std::string& number, const std::string& symbol, bool isSymbolAfter) {
    return isSymbolAfter ? number + symbol : symbol + number;
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_AttributeStaticWeaponUI);

void Zorvan3D_AttributeStaticWeaponUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _attributeText, _upgradeAttributeText, _textEffect, _startColor, _endColor);
    fields.Need(_attributeText, _upgradeAttributeText, _textEffect);
}

// FlyChange calls this too, since a flight may start before the first frame. The flag keeps a
// later call from taking a position in mid-flight as the resting one.
void Zorvan3D_AttributeStaticWeaponUI::OnFirstFrame() {
    if (mHasStartPosition) return;
    mUpgradeAttributeTextStartPosition = _upgradeAttributeText->Object().LocalPosition();
    mHasStartPosition = true;
}

void Zorvan3D_AttributeStaticWeaponUI::SetupValueAttribute(int value, const std::string& symbol, bool isSymbolAfter,
                                                           bool isAnimated) {
    WriteValue(Zorvan3D_GameUtils::GetValueShowInUI(value), static_cast<float>(value), symbol, isSymbolAfter,
               isAnimated);
}

void Zorvan3D_AttributeStaticWeaponUI::SetupValueAttribute(float value, const std::string& symbol, bool isSymbolAfter,
                                                           bool isAnimated) {
    WriteValue(engine::FixedText(value, 1), value, symbol, isSymbolAfter, isAnimated);
}

void Zorvan3D_AttributeStaticWeaponUI::WriteValue(const std::string& number, float value, const std::string& symbol,
                                                  bool isSymbolAfter, bool isAnimated) {
    if (!isAnimated) {
        _attributeText->SetText(WithSymbol(number, symbol, isSymbolAfter));
    } else {
        // The difference must be taken before staticValue is overwritten below. Its sign is
        // dropped, so 120 to 135 and 135 to 120 both give 15.
        const int change = engine::ToInt(std::fabs(value - staticValue));
        _textEffect->UpdateText(engine::ToInt(value), change, true, isSymbolAfter ? symbol : "",
                                isSymbolAfter ? "" : symbol, true);
    }
    // Kept on both paths, so a plain write also sets the base for the next animated one.
    staticValue = value;
}

void Zorvan3D_AttributeStaticWeaponUI::SetupUpgradeValue(int change, const std::string& symbol, bool isSymbolAfter,
                                                         bool isAnimated) {
    // A zero change blanks the label at once, even when animated. A flight under way is left
    // running, and LandChange then finds upgradeValue at 0 and writes an empty text instead of the
    // one it carries.
    if (change == 0) {
        _upgradeAttributeText->SetText("");
        upgradeValue = 0.f;
        return;
    }
    const std::string text = WithSymbol(Zorvan3D_GameUtils::GetValueShowInUI(change), symbol, isSymbolAfter);
    upgradeValue = static_cast<float>(change);
    if (!isAnimated) {
        _upgradeAttributeText->SetText(text);
    } else {
        FlyChange(text);
    }
}

// The old change text flies into the value; the new one stands in its place once it lands.
void Zorvan3D_AttributeStaticWeaponUI::FlyChange(const std::string& changeText) {
    OnFirstFrame();
    // A flight still under way is cut short: the label returns to its start colour and place, so
    // that the next flight does not begin half-way, and it takes the new text at once.
    if (mChangeColorTween.IsRunning()) {
        mChangeColorTween.Kill();
        _upgradeAttributeText->SetColor(_startColor);
        _upgradeAttributeText->SetText(changeText);
    }
    if (mTransformTextTween.IsRunning()) {
        mTransformTextTween.Kill();
        _upgradeAttributeText->Object().SetLocalPosition(mUpgradeAttributeTextStartPosition);
    }
    mChangeColorTween = engine::TweenColor(_upgradeAttributeText, _endColor, DURATION_TIME);
    mTransformTextTween =
        engine::TweenPosition(_upgradeAttributeText->Object(), _attributeText->Object().Position(), DURATION_TIME)
            .OnComplete(this, [this, changeText] { LandChange(changeText); });
}

void Zorvan3D_AttributeStaticWeaponUI::LandChange(std::string changeText) {
    _upgradeAttributeText->SetColor(_startColor);
    _upgradeAttributeText->SetText(upgradeValue != 0.f ? std::move(changeText) : "");
    _upgradeAttributeText->Object().SetLocalPosition(mUpgradeAttributeTextStartPosition);
}

}  // namespace Zorvan3D::inline UI
