#pragma once

#include <coroutine>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class Component;

// Code that waits. A function that returns one does nothing until a component starts it or another routine awaits it.
// It ends for good when the starter's object is deactivated or destroyed, or when the component that it is a member
// of is destroyed. Every wait lasts at least a frame.
//
// A routine takes its arguments by value, and no capturing lambda is one. Build no aggregate, braced list or owning
// lambda inside a co_await expression: g++ 12 destroys those twice. Name it first.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct Wait {
        double until = 0;
        bool isRealTime = false;
        bool (*test)(void* condition) = nullptr;
        void* condition = nullptr;
    };

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mCoroutine, other.mCoroutine);
        return *this;
    }
    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

    // Awaiting a routine runs it as a part of the awaiting one.
    bool await_ready() const { return false; }
    Coroutine await_suspend(Coroutine caller) const;
    void await_resume() const {}

private:
    friend class Routines;

    explicit Routine(Coroutine coroutine) : mCoroutine(coroutine) {}

    Coroutine mCoroutine;
};

class Routine::promise_type {
public:
    promise_type() = default;

    // Chosen for a member function, whose object g++ 12 hands over with a reference type.
    template <class First, class... Others>
    requires std::is_base_of_v<Tracked, std::remove_cvref_t<First>>
    explicit promise_type(First& self, const Others&...) : mSelf(&self), mIsMember(true) {}

    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine finished) const noexcept;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }

    void Suspend(const Wait& wait) { mOutermost->mWait = wait; }

private:
    friend class Routine;
    friend class Routines;

    Ref<const Tracked> mSelf;
    bool mIsMember = false;
    promise_type* mCaller = nullptr;
    promise_type* mOutermost = this;

    // Kept in the outermost routine only.
    promise_type* mInnermost = this;
    Wait mWait;
};

// Names one started routine. It may outlive the routine, and a default one names none.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine that stops itself still finishes its current step.
    void Stop() const;

private:
    friend class Routines;

    explicit RoutineHandle(std::uint64_t id) : mId(id) {}

    std::uint64_t mId = 0;
};

// What a routine awaits to sleep; made by Seconds and RealSeconds.
class TimedWait : public std::suspend_always {
public:
    TimedWait(float seconds, bool isRealTime) : mSeconds(seconds), mIsRealTime(isRealTime) {}

    void await_suspend(Routine::Coroutine routine) const;

private:
    float mSeconds;
    bool mIsRealTime;
};

// Game time: it stands still while the game is paused.
inline TimedWait Seconds(float seconds) {
    return {seconds, false};
}

inline TimedWait RealSeconds(float seconds) {
    return {seconds, true};
}

inline TimedWait NextFrame() {
    return {0.f, true};
}

// Tests its condition once a frame, from the next frame on, whatever the time scale.
template <class Condition>
class Until : public std::suspend_always {
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: g++ 12 would destroy this twice");

public:
    explicit Until(Condition condition) : mCondition(condition) {}

    void await_suspend(Routine::Coroutine routine) {
        const auto test = [](void* condition) { return static_cast<bool>((*static_cast<Condition*>(condition))()); };
        routine.promise().Suspend({.test = test, .condition = &mCondition});
    }

private:
    Condition mCondition;
};

}  // namespace engine
