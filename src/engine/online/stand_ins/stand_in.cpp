#include "engine/online/stand_ins/stand_in.h"

#include <deque>

namespace engine {
namespace {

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

}  // namespace engine
