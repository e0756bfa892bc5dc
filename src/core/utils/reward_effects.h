#pragma once

#include "core/game_consts.h"
#include "engine/base/hook.h"
#include "engine/base/math.h"
#include "engine/scene/routine.h"

// How rewards reach the player at home: as icons that fly to their counters, which then show the new balances. The
// claim popup flies the icons and the screens refresh their counters, each registering on its hook.
namespace Zorvan3D::Zorvan3D_GameUtils {

// The counters change when the icons arrive.
engine::Routine ShowEffectForClaimedCurrencies(Currentcy currency, engine::Vector3 from, float seconds);
engine::Routine ShowEffectForClaimedEnergyResource(engine::Vector3 from);
void UpdateAmountForCurrencyUI();
void UpdateAmountForEnergyUI();

// Icons of a currency, or of energy, fly from a place to their bar for so many seconds.
constinit inline engine::Hook<Currentcy, engine::Vector3, float> OnFlyClaimedCurrency;
constinit inline engine::Hook<engine::Vector3, float> OnFlyClaimedEnergy;
// The balances changed: the header's coin and ruby, and the inventory's resources, show them anew.
constinit inline engine::Hook<> OnRefreshShownCurrencies;
constinit inline engine::Hook<> OnRefreshShownEnergy;

}  // namespace Zorvan3D::Zorvan3D_GameUtils
