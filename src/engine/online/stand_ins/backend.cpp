/*
 * Serves dependency checks, remote configuration, analytics and messaging from settings, a shipped
 * file and the event journal. LocalBackend holds what the calls share. A configuration passes
 * through two stages: Fetch reads it into one node, Activate copies it to another, and Text and
 * Flag read only the second. Outcomes are drawn inside the request, and AnswerLater delivers them.
 */
#include "engine/online/backend.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/content/json.h"
#include "engine/content/yaml.h"
#include "engine/online/stand_ins/event_journal.h"
#include "engine/online/stand_ins/stand_in.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

using Backend::DependencyStatus;
using RemoteConfig::FetchStatus;

constexpr auto REMOTE_CONFIG_FILE = "remote_config";
// A fetch at 10:00 reports throttledUntil as 11:00, whatever its status.
constexpr double THROTTLE_HOURS = 1;

struct BackendSettings {
    static constexpr std::string_view SECTION = "backend";

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, dependencies, fetch, messaging, messageFrom); }

    DependencyStatus dependencies = DependencyStatus::Available;
    FetchStatus fetch = FetchStatus::Success;
    Messaging::Outcome messaging = Messaging::Outcome::Completed;
    std::string messageFrom;
};

struct LocalBackend : System {
    // A copy taken when the system is made, which FixDependencies can then change without touching
    // the settings themselves.
    BackendSettings settings = CurrentSettings<BackendSettings>();
    Node fetched;
    Node active;
};

LocalBackend& Local() {
    return World::Get<LocalBackend>();
}

std::optional<Node> ReadShippedConfiguration() {
    const ContentFiles::File* file = CurrentContent().Files().Find(REMOTE_CONFIG_FILE);
    // An absent file is passed over in silence, while one that cannot be read, or is too large,
    // leaves a warning.
    if (!file) return std::nullopt;
    const TextFile text = ReadTextFile(file->path, RemoteConfig::MAX_BYTES);
    if (text.IsRead()) return ParseJson(text.text);
    LogWarning("the remote configuration {} {}, and is refused", file->origin.file, text.problem);
    return std::nullopt;
}

void AnswerMessagingRequest(const Callback<const Messaging::Result&>& done) {
    Messaging::Result result;
    result.outcome = FailsAtRandom() ? Messaging::Outcome::Faulted : Local().settings.messaging;
    // A fault carries the same error whether it was set or drawn at random; the other outcomes
    // leave code and text empty.
    if (result.outcome == Messaging::Outcome::Faulted) result = {result.outcome, "NoConnection", "set to fail"};
    AnswerLater([done, result] { done(result); });
}

}  // namespace

void Backend::CheckDependencies(Callback<DependencyStatus> done) {
    const DependencyStatus status =
        FailsAtRandom() ? DependencyStatus::UnavailableOther : Local().settings.dependencies;
    AnswerLater([done, status] { done(status); });
}

void Backend::FixDependencies(Callback<> done) {
    DependencyStatus& status = Local().settings.dependencies;
    // Just this one status can be repaired. The callback comes either way and carries no result,
    // so the caller has to check the dependencies again to learn whether it helped.
    if (status == DependencyStatus::UnavailableUpdateRequired) status = DependencyStatus::Available;
    AnswerLater(done);
}

void RemoteConfig::Fetch(Callback<const FetchReport&> done) {
    const DateTime now = CurrentDevice().UtcNow();
    const FetchStatus status = FailsAtRandom() ? FetchStatus::Error : Local().settings.fetch;
    FetchReport report{status, now, now + TimeSpan::FromHours(THROTTLE_HOURS)};
    // Any other status leaves the configuration fetched before as it was.
    if (report.status == FetchStatus::Success) {
        Local().fetched = ReadShippedConfiguration().value_or(Node());
        // Keys are looked up at the top level, so a file that holds a list there is reported as
        // Invalid.
        if (!Local().fetched.IsMap()) report.status = FetchStatus::Invalid;
    }
    AnswerLater([done, report] { done(report); });
}

void RemoteConfig::Activate(Callback<> done) {
    // Copied rather than moved, so activating twice without a fetch between gives the same values.
    // Until this runs, a new fetch changes nothing that Text or Flag returns.
    Local().active = Local().fetched;
    AnswerLater(done);
}

std::string RemoteConfig::Text(std::string_view key) {
    const Node* value = Local().active.Find(key);
    if (!value) return {};
    // A nested map or list goes back to JSON, so that the caller can parse it as a text of its
    // own.
    return value->IsMap() || value->IsList() ? WriteJson(*value) : value->Text();
}

std::optional<bool> RemoteConfig::Flag(std::string_view key) {
    constexpr std::string_view YES[] = {"1", "true", "t", "yes", "y", "on"};
    constexpr std::string_view NO[] = {"0", "false", "f", "no", "n", "off", ""};
    // Case does not matter: "Yes" becomes "yes" and gives true, while "2" is in neither list and
    // gives nothing.
    const std::string text = ToLower(Text(key));
    if (std::ranges::count(YES, text) > 0) return true;
    if (std::ranges::count(NO, text) > 0) return false;
    return std::nullopt;
}

// An event that fails is lost, as one would be that never reached the server.
void Analytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    if (!FailsAtRandom()) EventJournal::Append("analytics", name, parameters);
}

void Messaging::Listen(Callback<const std::string&> onToken, Callback<const std::string&> onMessage) {
    const BackendSettings& settings = Local().settings;
    // Under any other outcome neither callback is ever called, so a caller must not wait for a
    // token.
    if (settings.messaging != Outcome::Completed) return;
    AnswerLater([onToken] { onToken("local-token"); });
    // The sender is copied into the answer, which runs after this reference has gone out of scope.
    if (!settings.messageFrom.empty()) AnswerLater([onMessage, sender = settings.messageFrom] { onMessage(sender); });
}

void Messaging::Subscribe(std::string_view topic, Callback<const Result&> done) {
    // Journalled before the outcome is drawn, so a request that faults is on record too, unlike a
    // failed analytics event.
    EventJournal::Append("messaging", "subscribe", {{"topic", std::string(topic)}});
    AnswerMessagingRequest(done);
}

void Messaging::RequestPermission(Callback<const Result&> done) {
    EventJournal::Append("messaging", "request_permission");
    AnswerMessagingRequest(done);
}

}  // namespace engine
