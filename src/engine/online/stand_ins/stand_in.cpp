#include "engine/online/stand_ins/stand_in.h"

#include <deque>

#include "engine/base/random.h"

namespace engine {
namespace {

struct FailureSettings {
    static constexpr std::string_view SECTION = "failures";

    void Describe(Fields& fields) {
        ENGINE_FIELDS(fields, chance, seed);
        fields.Limit(chance, 0.f, 1.f);
    }

    float chance = 0.f;
    int seed = 1;
};

// Drawn apart from the game's stream, which it leaves as it is, but from the launch's seed and the settings' one: each
// run of a monkey meets failures of its own.
struct RandomFailures : System {
    RandomFailures() {
        RandomStream launch = Random();
        random.Seed(launch.NextBits() ^ static_cast<std::uint64_t>(settings.seed));
    }

    FailureSettings settings = CurrentSettings<FailureSettings>();
    RandomStream random;
};

class Answers : public System {
public:
    Answers() : System(Phase::Services) {}

    void Add(std::function<void()> answer) { mWaiting.push_back({Time::FrameCount(), std::move(answer)}); }

    // A tap comes earlier in the frame than this does, and must not be answered in the same one.
    void Update() override {
        while (!mWaiting.empty() && mWaiting.front().askedInFrame < Time::FrameCount()) {
            const auto answer = std::move(mWaiting.front().answer);
            mWaiting.pop_front();
            answer();
        }
    }

private:
    struct Waiting {
        std::int64_t askedInFrame;
        std::function<void()> answer;
    };

    std::deque<Waiting> mWaiting;
};

}  // namespace

void AnswerLater(std::function<void()> answer) {
    World::Get<Answers>().Add(std::move(answer));
}

bool FailsAtRandom() {
    RandomFailures& failures = World::Get<RandomFailures>();
    return failures.settings.chance > 0.f && failures.random.Value() < failures.settings.chance;
}

}  // namespace engine
