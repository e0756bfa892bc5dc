#pragma once

#include <optional>
#include <string>
#include <utility>

#include "career/ledger.h"
#include "drive/driver.h"

namespace Zorvan3D::inline Tools {

// The career's finger off the joystick. It taps only what is drawn and within reach, as a player's would: a target
// is an object's path or a tail of it, or a visible text in double quotes, as in a script.
class Hand {
public:
    explicit Hand(Driver& driver) : mDriver(driver), mLaunched(driver.Device().UtcNow()) {}

    Driver& Game() { return mDriver; }
    Ledger& Books() { return mLedger; }

    // Taps the first object named that a touch reaches, and lets the answer play; false when none can be reached.
    bool Tap(const std::string& target, float settle = SETTLE_SECONDS);
    // Taps that one object where a touch reaches it; false when none can.
    bool Tap(engine::SceneObject& object, float settle = SETTLE_SECONDS);
    // Taps until the target can no longer be reached, at most so many times; how many took.
    int TapWhileReachable(const std::string& target, int most, float settle = SETTLE_SECONDS);
    bool CanReach(const std::string& target) const;
    // Whether the target is there and active, in view or not: a row of a list scrolled away, say.
    bool Finds(const std::string& target) const;
    bool Sees(const std::string& target) const;
    // What the target's first text reads, shown or not; empty when there is no such target.
    std::string Read(const std::string& target) const;
    std::optional<int> ReadNumber(const std::string& target) const;
    // Drags a list by so many pixels upwards, from the middle of the screen or from a point of it.
    void Scroll(float pixels);
    void Scroll(float pixels, engine::Vector2 from);
    void ScrollToTop();
    // Scrolls the list back to its top, then down a row at a time until the target can be tapped.
    bool ScrollIntoReach(const std::string& target);
    void Wait(float seconds) { mDriver.Wait(seconds); }
    // Back after a rest: on a later day than the game was last opened, the phone has closed it and the player opens
    // it again, which is when a day's gift comes; on the same day, where it was left.
    void ComeBack();

    // What the taps have paid since the last call, in coins: a ruby is worth 20, a token 2.
    int TakeSpent() { return std::exchange(mSpent, 0); }

    static constexpr float SETTLE_SECONDS = 0.4f;

private:
    void TapAt(engine::Vector2 point, float settle);

    Driver& mDriver;
    Ledger mLedger;
    engine::DateTime mLaunched;
    int mSpent = 0;
};

}  // namespace Zorvan3D::inline Tools
