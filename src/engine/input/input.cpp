/*
 * Queues what is reported between frames and turns it, once a frame, into two lists of touches:
 * all of them, and those the game may see. The Input functions forward to the one TouchScreen in
 * the World: the reporting ones add to its queue, and the reading ones return what its last Update
 * settled. Update drops finished touches, applies the reports and then derives the game's list,
 * and each step relies on the one before.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "engine/scene/interruption.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float AXIS_PER_PIXEL = 0.1f;

// Turns the reports that arrive between frames into each frame's touches.
class TouchScreen : public System {
public:
    struct Report {
        int finger;
        TouchPhase phase;
        Vector2 position;
    };

    TouchScreen() : System(Phase::Input) {}

    void Queue(const Report& report) { mReports.push_back(report); }
    void QueueBack() { mIsBackQueued = true; }
    std::span<const Touch> AllTouches() const { return mTouches; }
    std::span<const Touch> Touches() const { return mTouchesOfGame; }
    bool WasBackPressed() const { return mWasBackPressed && !mIsInterrupted; }
    bool WasBackWithheld() const { return mWasBackPressed && mIsInterrupted; }

    void Update() override {
        // Several back presses between two frames count as one. The flag is kept apart from the
        // report queue, so a touch report that has to wait does not delay it.
        mWasBackPressed = std::exchange(mIsBackQueued, false);
        // Finished touches go before the reports are applied, so that their index is free and a
        // new press by the same finger does not match the old touch.
        std::erase_if(mTouches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : mTouches) touch = {touch.index, TouchPhase::Stationary, touch.position};
        while (!mReports.empty() && Apply(mReports.front())) mReports.pop_front();
        mIsInterrupted = World::Get<Interruption>().IsActive();
        PassTouchesToGame();
    }

private:
    // The game sees a touch from its beginning or not at all.
    void PassTouchesToGame() {
        std::erase_if(mTouchesOfGame, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : mTouchesOfGame) {
            // The search cannot come up empty: a touch that has left mTouches was over in the last
            // frame, so its copy here was over too and has just been erased.
            touch = *std::ranges::find(mTouches, touch.index, &Touch::index);
            if (mIsInterrupted) touch.phase = TouchPhase::Cancelled;
        }
        for (const Touch& touch : mTouches) {
            // Only Began lets a touch in, so one that starts during an interruption stays hidden
            // after the interruption ends.
            if (touch.phase == TouchPhase::Began && !mIsInterrupted) mTouchesOfGame.push_back(touch);
        }
    }

    // False when the report has to wait for the next frame.
    bool Apply(const Report& report) {
        const auto touch = std::ranges::find_if(mTouches, [&](Touch& t) { return mFingers[t.index] == report.finger; });
        if (touch == mTouches.end()) {
            if (report.phase == TouchPhase::Began) Begin(report);
            return true;
        }
        // Press, release and press between two frames give Began, then Ended, then a new touch in
        // the third frame. A waiting report also holds back those behind it, whatever their
        // finger, which keeps the order.
        if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
        if (report.phase == TouchPhase::Ended || report.phase == TouchPhase::Cancelled) {
            touch->phase = report.phase;
        } else if (report.position != touch->position) {
            touch->phase = TouchPhase::Moved;
            // Moves add up within a frame: x going from 10 to 14 and then 20 gives a delta of 10.
            // A release after them changes just the phase.
            touch->delta += report.position - touch->position;
            touch->position = report.position;
        }
        return true;
    }

    void Begin(const Report& report) {
        int index = 0;
        while (std::ranges::count(mTouches, index, &Touch::index) > 0) ++index;
        mFingers[index] = report.finger;
        mTouches.push_back({index, TouchPhase::Began, report.position});
    }

    std::deque<Report> mReports;
    std::vector<Touch> mTouches;
    std::vector<Touch> mTouchesOfGame;
    std::map<int, int> mFingers;  // by touch index
    bool mIsBackQueued = false;
    bool mWasBackPressed = false;
    bool mIsInterrupted = false;
};

TouchScreen& Screen() {
    return World::Get<TouchScreen>();
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return Screen().Touches();
}

std::optional<Touch> Input::FirstTouch() {
    return Touches().empty() ? std::nullopt : std::optional(Touches().front());
}

Vector2 Input::PointerAxis() {
    return FirstTouch().value_or(Touch{}).delta * AXIS_PER_PIXEL;
}

bool Input::WasBackPressed() {
    return Screen().WasBackPressed();
}

std::span<const Touch> Input::AllTouches() {
    return Screen().AllTouches();
}

bool Input::WasBackWithheld() {
    return Screen().WasBackWithheld();
}

void Input::Press(int finger, Vector2 position) {
    Screen().Queue({finger, TouchPhase::Began, position});
}

void Input::Move(int finger, Vector2 position) {
    Screen().Queue({finger, TouchPhase::Moved, position});
}

void Input::Release(int finger) {
    Screen().Queue({finger, TouchPhase::Ended});
}

void Input::Cancel(int finger) {
    Screen().Queue({finger, TouchPhase::Cancelled});
}

void Input::PressBack() {
    Screen().QueueBack();
}

}  // namespace engine
