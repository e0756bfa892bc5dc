/*
 * Shows a cooldown as an image that fills up and a number that counts down in game time:
 * ShowCooldownSymbol starts the clock, and each call of UpdateCooldownUI redraws it, running the
 * end action and hiding the object once time is up.
 */
#include "ui/widgets/cooldown_symbol_ui.h"

#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_CooldownSymbolUI);

void Zorvan3D_CooldownSymbolUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _imgCooldownSymbol, _textRemaingingCooldown);
    fields.Need(_imgCooldownSymbol, _textRemaingingCooldown);
}

void Zorvan3D_CooldownSymbolUI::ShowCooldownSymbol(float cooldownDurations,
                                                   engine::Callback<> actionForEndCooldownState) {
    mCooldownDurations = cooldownDurations;
    mActionForEndCooldownState = std::move(actionForEndCooldownState);
    mStartTimeToCount = engine::Time::Now();
    ShowParts(true);
    _imgCooldownSymbol->SetFillAmount(0.f);
}

void Zorvan3D_CooldownSymbolUI::UpdateCooldownUI() {
    // The action is taken out of its field before it runs, so if it starts another cooldown, the
    // new action stored there is not wiped.
    if (SecondsLeft() < 0.f) std::exchange(mActionForEndCooldownState, nullptr)();
    const float left = SecondsLeft();  // the action may have begun another cooldown
    if (left < 0.f) {
        ShowParts(false);
        Object().SetActive(false);
    }
    _textRemaingingCooldown->SetText(engine::FixedText(std::max(left, 0.f), 1));
    // With 1 second left of 4, the inverse lerp gives 0.25 and the image is filled to 0.75.
    _imgCooldownSymbol->SetFillAmount(1.f - engine::InverseLerp(0.f, mCooldownDurations, left));
}

float Zorvan3D_CooldownSymbolUI::SecondsLeft() const {
    return mCooldownDurations - (engine::Time::Now() - mStartTimeToCount);
}

void Zorvan3D_CooldownSymbolUI::ShowParts(bool isShown) {
    SetShown(_imgCooldownSymbol, isShown);
    SetShown(_textRemaingingCooldown, isShown);
}

}  // namespace Zorvan3D::inline UI
