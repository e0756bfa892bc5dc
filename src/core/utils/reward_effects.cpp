#include "core/utils/reward_effects.h"

namespace Zorvan3D::Zorvan3D_GameUtils {

namespace {

constexpr float ENERGY_FLIGHT_SECONDS = 2.f;

}  // namespace

engine::Routine ShowEffectForClaimedCurrencies(Currentcy currency, engine::Vector3 from, float seconds) {
    OnFlyClaimedCurrency.Raise(currency, from, seconds);
    co_await engine::Seconds(seconds);
    UpdateAmountForCurrencyUI();
}

engine::Routine ShowEffectForClaimedEnergyResource(engine::Vector3 from) {
    OnFlyClaimedEnergy.Raise(from, ENERGY_FLIGHT_SECONDS);
    co_await engine::Seconds(ENERGY_FLIGHT_SECONDS);
    UpdateAmountForEnergyUI();
}

// A screen that is closed has nothing to refresh; it reads the balances when it opens.
void UpdateAmountForCurrencyUI() {
    OnRefreshShownCurrencies.Raise();
}

void UpdateAmountForEnergyUI() {
    OnRefreshShownEnergy.Raise();
}

}  // namespace Zorvan3D::Zorvan3D_GameUtils
