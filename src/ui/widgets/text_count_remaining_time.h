#pragma once

#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// "01:02:05", "01h 02m" and "01D 03H".
ENGINE_ENUM(CountRemainingTimeType, Type_1, Type_2, Type_3);

// Counts down in game time on the label of its object. At zero it runs its action and hides, unless that action has
// started it again.
class Zorvan3D_TextCountRemainingTime : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Seconds from now. The first form keeps an action that has not run yet.
    void SetupText(double remainingDurations);
    void SetupText(double remainingDurations, engine::Callback<> actionIfCompletedCounting);
    void SetPrefix(std::string prefix) { _prefix = std::move(prefix); }

    void UpdateText();

private:
    void OnFrame() override { UpdateText(); }

    double Remaining() const;
    std::string TimeText(double seconds) const;
    void StartWarning(engine::Text& label);
    void EndWarning(engine::Text& label);

    bool _isDisplayLikeAsClockTime = false;  // otherwise plain seconds
    bool _isShowEffectForWarningOverTime = false;
    std::string _prefix;
    std::string _specialFormatOfFloatToString = "0.00";  // plain seconds get as many decimals as this has
    int _remainingTimeToShowEndColor = 10;
    engine::Color _endColor = engine::Color::RED;
    CountRemainingTimeType _countRemainingTimeType = CountRemainingTimeType::Type_1;

    struct Look {
        engine::Color color;
        engine::Vector3 scale;
    };

    engine::Callback<> mActionIfCompletedCounting;
    double mRemainingDurations = 0;
    float mStartTimeToCount = 0.f;
    std::optional<Look> mLookBeforeWarning;
    engine::Tween mPulse;
};

}  // namespace Zorvan3D::inline UI
