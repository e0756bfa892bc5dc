#pragma once

#include <functional>

#include "app/options.h"
#include "engine/content/content.h"
#include "engine/platform/device.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/settings.h"
#include "engine/scene/world.h"

namespace Zorvan3D {

// The shipped settings with the user's laid over them.
engine::Settings LoadSettings(const Options& options);

// One run of the game, whoever supplies its frames: the window's loop, a script or a test. The save is opened only
// once the settings and all of the content have been found sound; anything wrong with them is a Failure. The boot
// scene arrives with the first frame, so the store can be prepared until then.
class Game {
public:
    // `alongside` runs on this thread while the content loads on another, since a window and its graphics driver take
    // about as long to start. It must not touch the game.
    Game(const Options& options, engine::Device& device, const std::function<void()>& alongside = {});

    engine::PreferenceStore& Store() { return mStore; }
    engine::World& World() { return mWorld; }

    // The clean end of a run. A Failure when the save could not be brought up to date.
    void Close();

private:
    engine::Settings mSettings;
    std::unique_ptr<engine::Content> mContent;
    engine::PreferenceStore mStore;
    engine::World mWorld;
};

}  // namespace Zorvan3D
