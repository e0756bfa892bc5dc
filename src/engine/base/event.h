#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

// Names one listener of one event, so that it alone can be taken off again, also one added as a lambda.
struct ListenerToken {
    std::uint64_t number = 0;  // 0 names none

    explicit operator bool() const { return number != 0; }
    bool operator==(const ListenerToken&) const = default;
};

namespace detail {
inline std::uint64_t gLastListenerNumber = 0;  // numbers are never reused, whatever the event
}

// A list of listeners, called in the order they were added. A listener goes with its owner, so nobody unsubscribes
// on destruction. Raising is re-entrant: one added meanwhile waits for the next raise, one removed is not called.
template <class... Args>
class Event {
public:
    // `owner` is a pointer or a Ref; `handler` is a member function of it or any callable.
    template <class Owner, class Handler>
    ListenerToken Add(Owner owner, Handler handler) {
        Prune();
        const ListenerToken token{++detail::gLastListenerNumber};
        mListeners.push_back({Callback<Args...>(owner, handler), KeyOf(handler), token.number});
        return token;
    }

    // Takes off the listener that this token names. An old token, or one of another event, does nothing.
    void Remove(ListenerToken token) {
        for (Listener& listener : mListeners) {
            if (token && listener.number == token.number) listener.callback = nullptr;
        }
    }

    // Removes the newest listener that was added with this owner and member function.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Ref<const Tracked> owner, Method method) {
        const auto found = std::find_if(mListeners.rbegin(), mListeners.rend(), [&](const Listener& listener) {
            return listener.callback.Owner() == owner.Get() && listener.key == KeyOf(method);
        });
        if (found != mListeners.rend()) found->callback = nullptr;
    }

    void RemoveAll(Ref<const Tracked> owner) {
        for (Listener& listener : mListeners) {
            if (listener.callback.Owner() == owner.Get()) listener.callback = nullptr;
        }
    }

    void Clear() {
        for (Listener& listener : mListeners) listener.callback = nullptr;
    }

    bool HasListeners() const { return !std::all_of(mListeners.begin(), mListeners.end(), IsGone); }

    void Raise(Args... args) {
        ++mRaising;
        for (std::size_t i = 0, count = mListeners.size(); i < count; ++i) mListeners[i].callback(args...);
        --mRaising;
    }

private:
    // Member functions of different classes do not compare, so their bytes do.
    using Key = std::array<std::byte, sizeof(&Tracked::Whereabouts)>;

    struct Listener {
        Callback<Args...> callback;
        Key key;
        std::uint64_t number;
    };

    template <class Handler>
    static Key KeyOf(const Handler& handler) {
        Key key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
        return key;
    }

    static bool IsGone(const Listener& listener) { return !listener.callback; }

    void Prune() {
        if (mRaising == 0) std::erase_if(mListeners, IsGone);
    }

    std::vector<Listener> mListeners;
    int mRaising = 0;
};

}  // namespace engine
