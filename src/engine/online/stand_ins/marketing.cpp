/*
 * Answers attribution and social calls locally: events go to the journal, and outcomes follow from
 * the settings and the random failures. Results pass through `AnswerLater`, so a listener or
 * callback runs in a later frame and not inside the call that asked.
 */
#include "engine/online/marketing.h"

#include "engine/online/stand_ins/event_journal.h"
#include "engine/online/stand_ins/stand_in.h"

namespace engine {
namespace {

constexpr std::size_t DEVELOPER_KEY_LENGTH = 22;

struct AttributionSettings {
    static constexpr std::string_view SECTION = "attribution";

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, developerKey, succeeds); }

    std::string developerKey;
    bool succeeds = true;
};

struct SocialSettings {
    static constexpr std::string_view SECTION = "social";

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, succeeds); }

    bool succeeds = true;
};

struct LocalSocial : System {
    bool isInitialized = false;
};

}  // namespace

void Attribution::Start(Listener listener) {
    // Settings and random draw are both taken now, so the outcome is settled before the answer
    // runs.
    const auto settings = CurrentSettings<AttributionSettings>();
    EventJournal::Append("attribution", "start");
    AnswerLater([listener, settings, fails = FailsAtRandom()] {
        // The key is judged by its length alone: 21 characters fail, 22 pass unless another
        // condition fails.
        if (!settings.succeeds || fails || settings.developerKey.size() != DEVELOPER_KEY_LENGTH) {
            listener.onConversionFailed("the developer key was refused");
            listener.onAppOpenFailed("the developer key was refused");
            return;
        }
        listener.onConversion(R"({"status":"organic"})");
        listener.onAppOpen("{}");
    });
}

void Attribution::SendEvent(std::string_view name, const EventParameters& values) {
    EventJournal::Append("attribution", name, values);
}

bool Social::IsInitialized() {
    return World::Get<LocalSocial>().isInitialized;
}

void Social::Initialize(Callback<> done) {
    // A failure is silent: `done` is not called. With `succeeds` off, no random number is drawn.
    if (!CurrentSettings<SocialSettings>().succeeds || FailsAtRandom()) return;
    AnswerLater([done] {
        // Set first, so that `done` already finds `IsInitialized` true.
        World::Get<LocalSocial>().isInitialized = true;
        done();
    });
}

void Social::ActivateApp() {
    LogEvent("activate");
}

void Social::LogEvent(std::string_view name) {
    EventJournal::Append("social", name);
}

}  // namespace engine
