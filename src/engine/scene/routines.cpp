#include "engine/scene/routines.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Frame lengths are floats, so fifty frames of 0.02 s add up to a hair under a second.
constexpr double TIME_TOLERANCE = 1e-5;

// Every enemy starts a routine or two each frame, so their memory is kept for the next ones, in lists by size. Under
// the sanitizer it is not, or a use after free would go unseen.
#ifdef __SANITIZE_ADDRESS__
constexpr std::size_t SIZE_CLASSES = 0;
#else
constexpr std::size_t SIZE_CLASSES = 16;
#endif
constexpr std::size_t SIZE_STEP = 64;
constexpr std::size_t LOOK_AHEAD = 4;

struct FreeFrame {
    FreeFrame* next;
};

constinit std::array<FreeFrame*, SIZE_CLASSES> freeFrames{};

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t sizeClass = size / SIZE_STEP;
    if (sizeClass >= freeFrames.size()) return ::operator new(size);
    FreeFrame*& first = freeFrames[sizeClass];
    return first ? std::exchange(first, first->next) : ::operator new((sizeClass + 1) * SIZE_STEP);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    const std::size_t sizeClass = size / SIZE_STEP;
    if (sizeClass >= freeFrames.size()) return ::operator delete(frame);
    freeFrames[sizeClass] = ::new (frame) FreeFrame{freeFrames[sizeClass]};
}

Routine::Coroutine Routine::await_suspend(Coroutine caller) const {
    promise_type& callee = mCoroutine.promise();
    callee.mCaller = &caller.promise();
    callee.mOutermost = callee.mCaller->mOutermost;
    callee.mOutermost->mInnermost = &callee;
    return mCoroutine;
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Coroutine finished) const noexcept {
    promise_type* caller = finished.promise().mCaller;
    if (!caller) return std::noop_coroutine();
    caller->mOutermost->mInnermost = caller;
    return Coroutine::from_promise(*caller);
}

void TimedWait::await_suspend(Routine::Coroutine routine) const {
    const Clock& clock = World::Current().GetClock();
    const double now = mIsRealTime ? clock.RealNow() : clock.Now();
    routine.promise().Suspend({.until = now + static_cast<double>(mSeconds), .isRealTime = mIsRealTime});
}

bool RoutineHandle::IsRunning() const {
    return World::Get<Routines>().IsRunning(mId);
}

void RoutineHandle::Stop() const {
    World::Get<Routines>().Stop(mId);
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.Object().IsActiveInHierarchy()) return {};
    const RoutineHandle handle(++mLastId);
    mEntries.push_back({mLastId, std::move(routine), &owner, owner.mRoutineEpoch});
    if (IsAlive(mEntries.back())) Resume(mEntries.size() - 1);
    return handle;
}

bool Routines::IsRunning(std::uint64_t id) {
    const Entry* entry = Find(id);
    return entry && IsAlive(*entry);
}

void Routines::Stop(std::uint64_t id) {
    if (Entry* entry = Find(id)) entry->isStopped = true;
}

Routines::Entry* Routines::Find(std::uint64_t id) {
    const auto found = std::ranges::lower_bound(mEntries, id, {}, &Entry::id);
    return found != mEntries.end() && found->id == id ? &*found : nullptr;
}

// A stopped routine is only freed here, where none is in mid-step.
void Routines::Update() {
    for (std::size_t i = 0, count = mEntries.size(); i < count; ++i) {
        // Each owner and each routine's frame is somewhere else on the heap; they are asked for a few routines early.
        if (i + LOOK_AHEAD < count) {
            const Entry& ahead = mEntries[i + LOOK_AHEAD];
            ahead.owner.Prefetch();
            __builtin_prefetch(ahead.routine.mCoroutine.address());
        }
        if (IsAlive(mEntries[i]) && IsDue(mEntries[i])) Resume(i);
    }
    std::erase_if(mEntries, [](const Entry& entry) { return !IsAlive(entry); });
}

// Takes an index because the routine may start others, which moves the entries.
void Routines::Resume(std::size_t index) {
    Entry& entry = mEntries[index];
    entry.lastFrame = Time::FrameCount();
    const auto innermost = Routine::Coroutine::from_promise(*entry.routine.mCoroutine.promise().mInnermost);
    RunAs(*entry.owner, [&] { innermost.resume(); });
}

bool Routines::IsAlive(const Entry& entry) {
    if (entry.isStopped || !entry.owner || entry.owner->mRoutineEpoch != entry.ownerEpoch) return false;
    const Routine::Coroutine outermost = entry.routine.mCoroutine;
    for (const auto* promise = outermost.promise().mInnermost; promise; promise = promise->mCaller) {
        if (promise->mIsMember && !promise->mSelf) return false;
    }
    return !outermost.done();
}

bool Routines::IsDue(const Entry& entry) {
    const Clock& clock = World::Current().GetClock();
    if (entry.lastFrame == clock.FrameCount()) return false;
    const Routine::Wait& wait = entry.routine.mCoroutine.promise().mWait;
    if (!wait.test) return !((wait.isRealTime ? clock.RealNow() : clock.Now()) + TIME_TOLERANCE < wait.until);
    bool isMet = false;
    RunAs(*entry.owner, [&] { isMet = wait.test(wait.condition); });
    return isMet;
}

}  // namespace engine
