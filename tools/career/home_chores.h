#pragma once

#include "career/hand.h"

// What the career does on the home screen between two levels, each through the screen's own buttons.
namespace Zorvan3D::inline Tools::HomeChores {

// Answers whatever has come up over the page: the tutorial's finger, the daily gift, a new map, a reward reveal, a
// chest that found the slots full. False when nothing was there.
bool AnswerPopups(Hand& hand);
// Opens the chests that are ready, and starts the next one's timer.
void TendChests(Hand& hand);
// Lets the game lie in the background until a chest is ready; false when none is counting down.
bool WaitForChest(Hand& hand, double mostHours);
void TendInventory(Hand& hand);
void TendHeroes(Hand& hand);
void ClaimDailyGift(Hand& hand);
void ClaimElitePass(Hand& hand);
// Collects what the event's last won level left.
void CollectEvent(Hand& hand);
// Starts the next level of today's event, if it has tries left; false when none starts.
bool StartEvent(Hand& hand);
// Buys with the rubies that the chest slots can spare, and never with money.
void Shop(Hand& hand);
// The combat power of the backpack in use, as its page shows it.
std::string CombatPower(Hand& hand);

}  // namespace Zorvan3D::inline Tools::HomeChores
