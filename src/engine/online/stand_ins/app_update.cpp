/*
 * Answers whether an update exists from the settings or a random failure, and merely journals the
 * request to start one.
 */
#include "engine/online/app_update.h"

#include "engine/online/stand_ins/event_journal.h"
#include "engine/online/stand_ins/stand_in.h"

namespace engine::AppUpdate {
namespace {

struct AppUpdateSettings {
    static constexpr std::string_view SECTION = "appUpdate";

    void Describe(Fields& fields) { ENGINE_FIELDS(fields, answer); }

    Availability answer = Availability::NotAvailable;
};

}  // namespace

void Query(Callback<Availability> done) {
    // Settled when the question is asked; only the telling waits.
    const Availability answer = FailsAtRandom() ? Availability::Error : CurrentSettings<AppUpdateSettings>().answer;
    AnswerLater([done, answer] { done(answer); });
}

void StartImmediateUpdate() {
    EventJournal::Append("app_update", "start_immediate_update");
}

}  // namespace engine::AppUpdate
