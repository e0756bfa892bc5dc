#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Counts the label on its object up or down to a new number, in game time unless it skips the time scale, as the
// HUD's balances do: a payment made while the match is frozen counts down at once.
class Zorvan3D_TextEffect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _effectDurations, _rate, _isUseScaleAnimForText, _isSkipedTimeScale);
    }

    // Ends at `currentValue`, having started `changedValue` away. The unit follows the number and the start symbol
    // leads it; a reduced number reads "12K". An inactive label is left as it is.
    void UpdateText(int currentValue, int changedValue, bool isIncrease, std::string unitSymbol = "",
                    std::string startSymbol = "", bool isReduceNumberShowOnUI = false);

    // The seconds that a large change takes. A small one goes by ones, and is over sooner.
    float EffectDurations() const { return _effectDurations > 0.f ? _effectDurations : 1.f; }

private:
    struct Count {
        double from;  // a float would stall above 16,777,216
        double step;
        int target;
        std::string startSymbol;
        std::string unitSymbol;
        bool isReduced;
    };

    engine::Routine DoEffect(Count count);
    void Pop();

    float _effectDurations = 1.f;
    float _rate = 0.025f;  // seconds between two steps
    bool _isUseScaleAnimForText = false;
    bool _isSkipedTimeScale = false;
};

}  // namespace Zorvan3D::inline UI
