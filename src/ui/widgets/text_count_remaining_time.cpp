/*
 * Shows a countdown on a label, with a warning look for its last seconds. SetupText stores a
 * length and a start time, and Remaining works out what is left from the clock on each call, so no
 * error adds up over frames. UpdateText runs every frame: it first deals with the end, then writes
 * the text, then starts or ends the warning. mLookBeforeWarning both marks the warning as on and
 * holds the look to put back.
 */
#include "ui/widgets/text_count_remaining_time.h"

#include "core/utils/texts.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float PULSE_SCALE = 0.7f;
constexpr float PULSE_SECONDS = 1.f;

// "0.00" has its point at index 1 and a size of 4, which gives 4 - 1 - 1 = 2 decimals; "0" has no
// point and gives 0.
int DecimalsOf(const std::string& format) {
    const std::size_t point = format.find('.');
    return point == format.npos ? 0 : static_cast<int>(format.size() - point - 1);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_TextCountRemainingTime);

void Zorvan3D_TextCountRemainingTime::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isDisplayLikeAsClockTime, _isShowEffectForWarningOverTime, _prefix,
                  _specialFormatOfFloatToString, _remainingTimeToShowEndColor, _endColor, _countRemainingTimeType);
}

// Does not activate the object, which UpdateText hides at the end; showing it again is left to the
// caller.
void Zorvan3D_TextCountRemainingTime::SetupText(double remainingDurations) {
    mRemainingDurations = remainingDurations;
    mStartTimeToCount = engine::Time::Now();
}

void Zorvan3D_TextCountRemainingTime::SetupText(double remainingDurations,
                                                engine::Callback<> actionIfCompletedCounting) {
    SetupText(remainingDurations);
    mActionIfCompletedCounting = std::move(actionIfCompletedCounting);
}

void Zorvan3D_TextCountRemainingTime::UpdateText() {
    // The action is taken out before it is called, so it runs once, and a new one that it sets
    // through SetupText is kept.
    if (Remaining() < 0) std::exchange(mActionIfCompletedCounting, nullptr)();
    const double remaining = Remaining();  // the action may have set a new time
    if (remaining < 0) Object().SetActive(false);

    const auto label = GetComponent<engine::Text>();
    if (!label) return;
    label->SetText(TimeText(std::max(remaining, 0.0)));
    // With a limit of 10 the warning starts just below 10 seconds, not at 10 exactly.
    const bool isEnding = remaining < _remainingTimeToShowEndColor;
    if (isEnding && !mLookBeforeWarning) StartWarning(*label);
    if (!isEnding && mLookBeforeWarning) EndWarning(*label);
}

double Zorvan3D_TextCountRemainingTime::Remaining() const {
    return mRemainingDurations - static_cast<double>(engine::Time::Now() - mStartTimeToCount);
}

std::string Zorvan3D_TextCountRemainingTime::TimeText(double seconds) const {
    using namespace Zorvan3D_GameUtils;
    if (!_isDisplayLikeAsClockTime)
        return _prefix + engine::FixedText(seconds, DecimalsOf(_specialFormatOfFloatToString));
    switch (_countRemainingTimeType) {
        case CountRemainingTimeType::Type_2:
            return ConvertTextFormatForTime_Type_2(seconds, false, _prefix);
        case CountRemainingTimeType::Type_3:
            return ConvertTextFormatForTime_Type_3(seconds, _prefix);
        default:
            return ConvertTextFormatForTime(seconds, _prefix);
    }
}

void Zorvan3D_TextCountRemainingTime::StartWarning(engine::Text& label) {
    // Running tweens are finished first, so that the scale saved next is not one caught halfway.
    engine::CompleteTweens(Object());
    mLookBeforeWarning = {label.GetColor(), Object().LocalScale()};
    label.SetColor(_endColor);
    if (!_isShowEffectForWarningOverTime) return;
    mPulse = engine::TweenScale(Object(), PULSE_SCALE * Object().LocalScale(), PULSE_SECONDS).Loops(engine::ENDLESS);
}

// A countdown set again past its last seconds loses its warning and gains it anew when it next runs low: it would
// otherwise stay red and pulsing for good.
void Zorvan3D_TextCountRemainingTime::EndWarning(engine::Text& label) {
    // The pulse has to stop before the scale is put back, or it would go on changing it. The reset
    // comes last, since the lines before it read the saved look.
    mPulse.Kill();
    label.SetColor(mLookBeforeWarning->color);
    Object().SetLocalScale(mLookBeforeWarning->scale);
    mLookBeforeWarning.reset();
}

}  // namespace Zorvan3D::inline UI
