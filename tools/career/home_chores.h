#pragma once

#include "career/hand.h"

// What the career does on the home screen between two levels, each through the screen's own buttons.
namespace Zorvan3D::inline Tools::HomeChores {

// Answers whatever has come up over the page: the tutorial's finger, a new map, a reward reveal, a choice of tokens, a
// chest that found the slots full, a quick-buy, the daily gift, or a chore's popup left open. False when nothing was
// there.
bool AnswerPopups(Hand& hand);
// Each of those answers alone, for the chores that bring them up; false when it is not there.
bool AnswerReveal(Hand& hand);
bool AnswerTokenChoice(Hand& hand);
bool AnswerQuickBuy(Hand& hand);
bool AnswerDailyGift(Hand& hand);

// Opens the chests that are ready, and starts the next one's timer.
void TendChests(Hand& hand);
// Opens the chest that counts down by leaving the game until it is ready, within so many hours, so that the rubies
// are kept for the shop; false when none is counting down.
bool WaitForChest(Hand& hand, double mostHours);

// Leaves the game until the next day has begun, within so many hours, for the day's gift and the events' tries; false
// when that is too far.
bool ComeBackTomorrow(Hand& hand, double mostHours);

// Puts the strongest weapons and gears in the backpack, salvages the weapons that are weaker than all of those, crafts
// gears, and upgrades, ranks up and limit-breaks what the coins and tokens pay for.
void TendInventory(Hand& hand);
// On the gears' tab, crafts three gears of one kind and rarity that are in no backpack into one of the next rarity,
// while the coins and tokens pay for it; true when it crafted any.
bool CraftGears(Hand& hand);
// The combat power of the backpack in use, as its page shows it.
std::string CombatPower(Hand& hand);
void TendHeroes(Hand& hand);

void ClaimDailyGift(Hand& hand);
void ClaimElitePass(Hand& hand);
// Collects what the event's last won level left.
void CollectEvent(Hand& hand);
// Starts the next level of today's event, if it has tries left; false when none starts.
bool StartEvent(Hand& hand);
// Buys with the rubies that the chest slots can spare, and never with money.
void Shop(Hand& hand);

}  // namespace Zorvan3D::inline Tools::HomeChores
