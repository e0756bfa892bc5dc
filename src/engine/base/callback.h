#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/ref.h"

namespace engine {

// Rethrows the exception being handled as a Failure that says where it happened, unless it says so already.
[[noreturn]] void FailIn(const Tracked* culprit, const std::exception& error);

// Runs code on behalf of `owner`, so that a failure inside it names the owner.
template <class Code>
void RunAs(const Tracked& owner, Code&& code) {
    const Tracked::Handle handle = owner.OwnHandle();
    try {
        code();
    } catch (const std::exception& error) {
        FailIn(Tracked::IsAlive(handle) ? &owner : nullptr, error);
    }
}

// Code to be called later, for an owner. Once the owner is destroyed it tests false and calling it does nothing, so a
// handler may capture its owner's `this`. The handler is a member function of the owner or any callable:
//
//     engine::Callback<> giveUp(this, &Hero::Lose);
//     popup->Setup({this, [this] { Revive(); }}, giveUp);
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) : mOwner(owner) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            mHandler = std::make_shared<Function>(std::bind_front(handler, owner));
        } else {
            mHandler = std::make_shared<Function>(std::move(handler));
        }
    }

    template <class Owner, class Handler>
    Callback(Ref<Owner> owner, Handler handler) : Callback(owner.Get(), std::move(handler)) {}

    explicit operator bool() const { return static_cast<bool>(mOwner); }
    const Tracked* Owner() const { return mOwner.Get(); }

    void operator()(Args... args) const {
        if (!mOwner) return;
        const auto handler = mHandler;  // it may replace this very callback
        RunAs(*mOwner, [&] { (*handler)(std::forward<Args>(args)...); });
    }

private:
    using Function = std::function<void(Args...)>;

    Ref<const Tracked> mOwner;
    std::shared_ptr<Function> mHandler;
};

}  // namespace engine
