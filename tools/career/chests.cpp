// The row of chest slots: opening what is ready, starting the next timer, and waiting one out.

#include "career/home_chores.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/scene/world.h"

namespace Zorvan3D::inline Tools::HomeChores {
namespace {

constexpr int CHEST_SLOTS = 4;
constexpr double REST_SECONDS = 600.0;
constexpr double SECONDS_PER_HOUR = 3600.0;

std::string SlotName(int slot) {
    return engine::Format("Chests/Slots/Slot{}", slot);
}

bool IsReady(Hand& hand, int slot) {
    return hand.Sees(SlotName(slot) + "/Open");
}

bool IsCountingDown(Hand& hand, int slot) {
    return hand.Sees(SlotName(slot) + "/Countdown");
}

bool IsEmpty(Hand& hand, int slot) {
    return hand.Sees(SlotName(slot) + "/Empty");
}

// The focus goes first and a frame runs before the clock jumps, so the game meets the jump as time
// spent away. A second frame follows once the focus is back.
void Rest(Hand& hand, double seconds) {
    Driver& game = hand.Game();
    game.World().SetFocus(false);
    game.RunFrame();
    game.Device().Advance(engine::TimeSpan::FromSeconds(seconds));
    game.World().SetFocus(true);
    game.RunFrame();
    hand.Wait(0.5f);
}

bool IsAnyCountingDown(Hand& hand) {
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (IsCountingDown(hand, slot)) return true;
    }
    return false;
}

}  // namespace

void TendChests(Hand& hand) {
    hand.Tap("Tabs/Battle");
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (!IsReady(hand, slot) || !hand.Tap(SlotName(slot), 1.f)) continue;
        // Counted only when the tap brought up a reveal.
        if (AnswerReveal(hand)) ++hand.Books().chestsWaited;
    }
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (IsCountingDown(hand, slot)) return;
    }
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (IsEmpty(hand, slot) || !hand.Tap(SlotName(slot), 0.6f)) continue;
        const bool started = hand.Tap("Footers/Start/Button", 0.6f);
        // Closed whether or not the timer started, before the next slot is tried.
        hand.Tap("ChestDetail/Panel/Close");
        if (started) return;
    }
}

bool ComeBackTomorrow(Hand& hand, double mostHours) {
    const engine::DateTime now = hand.Game().Device().UtcNow();
    // From 22:00 UTC this is 7200 + 600 = 7800 seconds, landing at 00:10 the next day. With
    // mostHours at 2 the limit is 7200, so there is no rest and the answer is false.
    const double seconds = (now.Date() + engine::TimeSpan::FromDays(1) - now).TotalSeconds() + REST_SECONDS;
    if (seconds > mostHours * SECONDS_PER_HOUR) return false;
    Rest(hand, seconds);
    hand.ComeBack();
    return true;
}

bool WaitForChest(Hand& hand, double mostHours) {
    TendChests(hand);
    if (!IsAnyCountingDown(hand)) return false;
    // The limit is checked before a rest, so the last one may overrun it: 0.25 hours is 900
    // seconds, yet two rests make 1200.
    for (double rested = 0.0; IsAnyCountingDown(hand) && rested < mostHours * SECONDS_PER_HOUR;
         rested += REST_SECONDS) {
        Rest(hand, REST_SECONDS);
    }
    // The rests may have crossed midnight, so a relaunch comes before the chests are tended. The
    // answer is true even when the hours ran out first.
    hand.ComeBack();
    TendChests(hand);
    return true;
}

}  // namespace Zorvan3D::inline Tools::HomeChores
