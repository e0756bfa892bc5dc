#pragma once

#include <functional>
#include <string>

namespace engine {

// Shows the text in a box of the system's and waits until it is answered; where there is no display, it does nothing.
// The box is a process of its own, which holds none of this one's files, and dies with it, so that a game killed while
// the box is up leaves neither the box nor the save's lock behind. Call it before a window opens, or once the game is
// ending: a box beside a running window could upset that window's own link to the display.
// The box also goes, unanswered, once `isGivenUp` holds: when the player asks the game to quit, for instance.
void ShowMessageBox(const std::string& title, const std::string& text, const std::function<bool()>& isGivenUp = {});

}  // namespace engine
