#pragma once

#include <optional>

#include "core/items/weapon_manager.h"
#include "core/records/currency_info.h"
#include "core/records/iap_package.h"
#include "engine/base/date_time.h"

namespace engine {
class Button;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_TextCountRemainingTime;

// What the two weapon offers of the shop have in common: a day between free rerolls, a bonus of random weapons, and
// the refusal of a purchase or reroll that the player cannot pay.
namespace WeaponOfferRules {

constexpr int NUMBER_RANDOM_WEAPONS = 9;
constexpr int PRICE_TO_REROLL = 20;  // rubies
constexpr double COOLDOWN_TO_REROLL = 86'400.;

// Seconds until the next free reroll, counted from the stored time of the last one; nothing without a readable one.
std::optional<double> SecondsToFreeReroll(const std::optional<engine::DateTime>& lastReroll);
// Newly owned random weapons: three stars one time in ten, two one time in five of the rest, else one. The reveal shows
// only what was granted, never an empty place: the catalogue is checked to hold every star count that this draws.
std::vector<Zorvan3D_WeaponManager::ConfigurationRef> GrantRandomWeapons(int count);
// Pays the price, credits the currencies and returns them per kind.
CurrencyBag PayAndCredit(const IAPPackage& package);
int SumOfWeaponTokens(const IAPPackage& package);
std::optional<int> LastCoinAmount(const IAPPackage& package);
// Counts down to the next free reroll. A countdown that ran out has hidden itself: it shows again.
void StartCountdown(const engine::Ref<Zorvan3D_TextCountRemainingTime>& countdown, double seconds);
void RefuseShortfall(const engine::Ref<engine::Button>& button, engine::Vector2 drift);
void RebuildInventoryAndHeader();

}  // namespace WeaponOfferRules

}  // namespace Zorvan3D::inline UI
