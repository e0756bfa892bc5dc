#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/enumeration.h"

// The services of the game's back end. Like every outside service, they answer on a later frame, never inside the
// request, and whatever the time scale.
namespace engine {

// Names and values, in order.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

namespace Backend {

ENGINE_ENUM(DependencyStatus, Available, UnavailableUpdateRequired, UnavailableDisabled, UnavailableOther);

// Whether the device has what the services below need.
void CheckDependencies(Callback<DependencyStatus> done);
void FixDependencies(Callback<> done);

}  // namespace Backend

namespace RemoteConfig {

ENGINE_ENUM(FetchStatus, Success, Pending, Error, Throttled, Invalid);

// A larger configuration is refused as invalid. The shipped one takes 3 kB.
constexpr std::size_t MAX_BYTES = 1 << 20;

// How the last fetch went, and when the server will take another.
struct FetchReport {
    FetchStatus status = FetchStatus::Pending;
    DateTime fetchTime;
    DateTime throttledUntil;
};

// Always asks the server. What it brings can be read once it is activated.
void Fetch(Callback<const FetchReport&> done);
void Activate(Callback<> done);
// Empty for an absent key.
std::string Text(std::string_view key);
// False for an absent key; nothing for a text that means neither yes nor no.
std::optional<bool> Flag(std::string_view key);

}  // namespace RemoteConfig

namespace Analytics {

void LogEvent(std::string_view name, const EventParameters& parameters);

}  // namespace Analytics

namespace Messaging {

ENGINE_ENUM(Outcome, Completed, Cancelled, Faulted);

// How a request to the messaging service ended.
struct Result {
    Outcome outcome = Outcome::Completed;
    std::string errorCode;
    std::string errorText;
};

// One hears the device's registration token, and the other the sender of each message.
void Listen(Callback<const std::string&> onToken, Callback<const std::string&> onMessage);
void Subscribe(std::string_view topic, Callback<const Result&> done);
void RequestPermission(Callback<const Result&> done);

}  // namespace Messaging
}  // namespace engine
