// The calendar: moving the device's UTC clock, leaving the game for a while, and opening it again.

#include "drive/command.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"

namespace Zorvan3D::inline Tools {
namespace {

// "+3600" moves the clock on by so many seconds; a date-time text sets it.
void SetClock(Driver& driver, const Words& words) {
    const std::string& when = words.Text(0);
    if (when.starts_with('+')) {
        const auto seconds = engine::ParseInt64(when.substr(1));
        if (!seconds || *seconds < 0) engine::Fail(engine::Format("'{}' is no number of seconds", when));
        driver.Device().Advance(engine::TimeSpan::FromSeconds(static_cast<double>(*seconds)));
        return;
    }
    const auto utc = engine::DateTime::Parse(when);
    if (!utc) engine::Fail(engine::Format("'{}' is no date-time", when));
    driver.Device().SetUtcNow(*utc);
}

// The game loses focus for a frame, the calendar goes on without it, and it comes back.
void GoToBackground(Driver& driver, const Words& words) {
    driver.World().SetFocus(false);
    driver.RunFrame();
    driver.Device().Advance(engine::TimeSpan::FromSeconds(static_cast<double>(words.Seconds(0))));
    driver.World().SetFocus(true);
    driver.RunFrame();
}

// The player closes the game and opens it again, with the clock where it stands.
void Relaunch(Driver& driver, const Words&) {
    driver.Relaunch();
}

Answer Utc(Driver& driver, const Words&) {
    return driver.Device().UtcNow().ToString();
}

const Command CLOCK("clock +SECONDS|DATETIME", SetClock);
const Command BACKGROUND("background SECONDS", GoToBackground);
const Command RELAUNCH("relaunch", Relaunch);
const Query UTC("utc", Utc);

}  // namespace
}  // namespace Zorvan3D::inline Tools
