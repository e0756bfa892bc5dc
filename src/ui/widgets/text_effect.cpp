/*
 * Counts a label's number toward its final value in steps. UpdateText works out the start and the
 * step size, stops any count in progress and starts DoEffect. That routine writes the label after
 * each wait of `_rate` seconds and, if set to, calls Pop on each number.
 */
#include "ui/widgets/text_effect.h"

#include "core/utils/texts.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float POP_SCALE = 1.15f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_TextEffect);

void Zorvan3D_TextEffect::UpdateText(int currentValue, int changedValue, bool isIncrease, std::string unitSymbol,
                                     std::string startSymbol, bool isReduceNumberShowOnUI) {
    if (!GetComponent<engine::Text>()) return;
    const double change = changedValue;
    // With a rate of 0.025 over 1 second, a change of 1000 goes by 25 in 40 steps, and a change of
    // 10 would go by 0.25, so it is raised to 1.
    const auto step = static_cast<double>(std::max(1.f, _rate * static_cast<float>(changedValue) / EffectDurations()));
    StopAllRoutines();  // a count still running would write the label too, from an older start
    StartRoutine(DoEffect({currentValue + (isIncrease ? -change : change), step, currentValue, std::move(startSymbol),
                           std::move(unitSymbol), isReduceNumberShowOnUI}));
}

engine::Routine Zorvan3D_TextEffect::DoEffect(Count count) {
    using namespace Zorvan3D_GameUtils;
    co_await engine::NextFrame();
    double value = count.from;
    int shown = 0;
    do {
        co_await engine::TimedWait(_rate, _isSkipedTimeScale);
        // The clamp works in both directions and cuts the last step to what remains, so the value
        // cannot overshoot and the loop ends.
        value += engine::Clamp(count.target - value, -count.step, count.step);
        shown = engine::ToInt(value);
        const std::string number =
            count.isReduced ? GetValueShowInUI(shown) : ConvertAmountIntoStringHasSeparatorCharacter(shown, " ");
        GetComponent<engine::Text>()->SetText(count.startSymbol + number + count.unitSymbol);
        if (_isUseScaleAnimForText) Pop();
    } while (shown != count.target);
}

void Zorvan3D_TextEffect::Pop() {
    // An earlier pop is finished first, or its swollen scale would be read as the resting one and
    // the label would grow.
    engine::CompleteTweens(Object());
    const engine::Vector3 scale = Object().LocalScale();
    Object().SetLocalScale(POP_SCALE * scale);
    engine::TweenScale(Object(), scale, _rate).Ease(engine::Easing::InCubic).RealTime(_isSkipedTimeScale);
}

}  // namespace Zorvan3D::inline UI
