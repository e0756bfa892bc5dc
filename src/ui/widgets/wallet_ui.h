#pragma once

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// The coin and ruby balances of a screen that covers the home header. While one shows, claimed coins and rubies fly to
// it instead of to the hidden header, and it counts them in as they land.
class Zorvan3D_WalletUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // The icon that claims of this currency fly to, or none for a currency that the wallet does not show.
    engine::Ref<engine::SceneObject> BarOf(Currentcy currency) const;
    // Pulses once when enabled, and then disables itself.
    engine::Ref<engine::Animator> PulseOf(Currentcy currency) const;
    // Counts the shown amount to the balance.
    void UpdateTextAmountCurrency(Currentcy currency);

private:
    struct Counter {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::Text> _textAmount;
        engine::Ref<engine::SceneObject> _tfmIcon;
        engine::Ref<engine::Animator> _animPulse;
        int mShownAmount = 0;
    };

    // The balance as it is when the screen opens, at once.
    void OnEnable() override;
    template <class Wallet>
    static auto* CounterOf(Wallet& wallet, Currentcy currency) {
        using Found = decltype(&wallet._coins);
        if (currency == Currentcy::Coin) return &wallet._coins;
        if (currency == Currentcy::Ruby) return &wallet._rubies;
        return Found{};
    }

    Counter _coins;
    Counter _rubies;
};

}  // namespace Zorvan3D::inline UI
