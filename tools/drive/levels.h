#pragma once

#include <functional>
#include <span>

#include "core/flow/game_manager.h"
#include "drive/driver.h"
#include "drive/words.h"

namespace Zorvan3D::inline Tools {

// A kind of level, by the word that scripts use for it.
struct Mode {
    std::string_view word;
    GameMode mode;
    std::string (*sceneOf)(const Zorvan3D_SceneInfo&);
    void (Zorvan3D_GameManager::*place)(const Zorvan3D_SceneInfo&);
};

std::span<const Mode> Modes();
// The position at the first area of a level, with its counts of areas and levels. A Failure when there is no such
// level.
Zorvan3D_SceneInfo StartOfLevel(const Mode& mode, int map, int level);
// Has the bot play until the condition holds, which it says, or until the time is up. The condition is tested before
// each frame and after the last. A Failure when the bot is stuck.
bool PlayUntil(Driver& driver, float seconds, const std::function<bool()>& isDone);
// Waits for the home screen, and starts the level as its screen would: the words are the mode, the map and the level.
void StartLevel(Driver& driver, const Words& words);

}  // namespace Zorvan3D::inline Tools
