#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/ref.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ChestConfiguration;
}

namespace Zorvan3D::inline UI {

// The hours that a chest takes to unlock for this player: a premium player waits half, rounded down.
int UnlockHoursOf(const Zorvan3D_ChestConfiguration& chest);
// The whole unlock time of a chest for this player, in seconds.
float UnlockSecondsOf(const Zorvan3D_ChestConfiguration& chest);
// The longest that an unlock of the chest can have been given, before any premium halving, in seconds.
float LongestUnlockSecondsOf(const Zorvan3D_ChestConfiguration& chest);
// Seconds from the device's UTC clock to the end of an unlock, from 0 up to `unlockSeconds`: a device clock moved back
// makes a chest wait no longer, and cost no more, than its longest unlock. Bounded by the longest rather than this
// player's own, an unlock begun before a purchase keeps the end time it was given.
float RemainingSecondsUntil(engine::DateTime utcEnd, float unlockSeconds);
// Rubies that open a chest now with that many seconds left; never below 0, whatever the seconds.
int PriceToOpenNow(float secondsLeft);
// The arena whose rewards a chest gives: past the last entry of its list, the last entry, so that a player who has
// finished every map still gets the richest chest rather than nothing.
int ArenaWithin(const Zorvan3D_ChestConfiguration& chest, int arenaIndex);
// The frame of a star count from a list by stars - 1. Nothing for a star count outside the list, 0 included.
engine::Ref<engine::Sprite> FrameOfRarity(const std::vector<engine::Ref<engine::Sprite>>& frames, int stars);
// "05H 00M": how chests write a time.
std::string ChestTimeText(float seconds);
// While the home tutorial runs, chests behave as its steps need.
bool IsHomeTutorialRunning();

}  // namespace Zorvan3D::inline UI
