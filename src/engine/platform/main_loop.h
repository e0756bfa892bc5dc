#pragma once

#include "engine/platform/window.h"

namespace engine {

class World;

// Runs and draws the world's frames in the window, at the device's target rate, until a quit is requested.
void RunInWindow(World& world, Window& window);

}  // namespace engine
