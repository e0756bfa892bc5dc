#pragma once

#include "engine/online/backend.h"

namespace engine {

// Tells which campaign brought a player, and what that player went on to spend.
namespace Attribution {

// Each is given the service's data, or an error.
struct Listener {
    Callback<const std::string&> onConversion;
    Callback<const std::string&> onConversionFailed;
    Callback<const std::string&> onAppOpen;
    Callback<const std::string&> onAppOpenFailed;
};

// The developer key comes from the settings.
void Start(Listener listener);
void SendEvent(std::string_view name, const EventParameters& values);

}  // namespace Attribution

// A social network's count of the game's users.
namespace Social {

bool IsInitialized();
// `done` is not called when it fails.
void Initialize(Callback<> done);
void ActivateApp();
void LogEvent(std::string_view name);

}  // namespace Social
}  // namespace engine
