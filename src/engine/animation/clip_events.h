#pragma once

#include <optional>
#include <string_view>
#include <type_traits>

// Declares a member function that clips may call by its name, inside `DescribeClipEvents`. It takes nothing or one
// int, and may be virtual.
#define ENGINE_CLIP_EVENT(events, Handler) (events).Declare(#Handler, *this, &std::decay_t<decltype(*this)>::Handler)

namespace engine {

class ClipEvents;

// Mixed into a component that the clips of its object's animator call.
class ClipEventHandler {
public:
    // A subclass that adds handlers calls its base's first. One that only overrides them declares nothing.
    virtual void DescribeClipEvents(ClipEvents& events) = 0;

protected:
    ~ClipEventHandler() = default;
};

// One event in search of its handler, among those that a component declares.
class ClipEvents {
public:
    enum class Purpose { Check, Raise };

    ClipEvents(std::string_view name, std::optional<int> argument, Purpose purpose)
        : mName(name), mArgument(argument), mPurpose(purpose) {}

    bool FoundHandler() const { return mFoundHandler; }

    template <class Component, class Owner>
    void Declare(std::string_view name, Component& component, void (Owner::*handler)()) {
        if (!mArgument && ShouldCall(name)) (component.*handler)();
    }

    template <class Component, class Owner>
    void Declare(std::string_view name, Component& component, void (Owner::*handler)(int)) {
        if (mArgument && ShouldCall(name)) (component.*handler)(*mArgument);
    }

private:
    bool ShouldCall(std::string_view name) {
        if (mFoundHandler || name != mName) return false;
        mFoundHandler = true;
        return mPurpose == Purpose::Raise;
    }

    std::string_view mName;
    std::optional<int> mArgument;
    Purpose mPurpose;
    bool mFoundHandler = false;
};

}  // namespace engine
