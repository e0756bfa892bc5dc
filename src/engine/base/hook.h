#pragma once

#include <array>
#include <cstdio>
#include <cstdlib>

namespace engine {

// Something that a lower layer of the game makes known and a higher one acts on, when the lower one must not include
// the higher: a day turned, a balance changed, the back key found nothing to close. The higher layer's source
// registers what it does at start-up, the way classes register themselves, and the lower one raises the hook:
//
//     // core/flow/backbutton_manager.h
//     static inline engine::Hook<> OnNothingToGoBack;
//     // ui/popups/quit_game_popup.cpp
//     ENGINE_ON_HOOK(Zorvan3D_BackbuttonManager::OnNothingToGoBack, [] { ...show the quit popup... });
//
// Handlers are plain functions, run in the order they were registered, and a hook with none does nothing. A hook is
// constant-initialised, so a registration from another source is never undone by its construction.
template <class... Args>
class Hook {
public:
    using Handler = void (*)(Args...);

    constexpr Hook() = default;
    Hook(const Hook&) = delete;
    Hook& operator=(const Hook&) = delete;

    bool Register(Handler handler) {
        if (mCount == mHandlers.size()) {
            std::fputs("engine::Hook: too many handlers\n", stderr);
            std::abort();
        }
        mHandlers[mCount++] = handler;
        return true;
    }

    bool HasHandlers() const { return mCount > 0; }

    void Raise(Args... args) const {
        for (std::size_t i = 0; i < mCount; ++i) mHandlers[i](args...);
    }

private:
    static constexpr std::size_t MAX_HANDLERS = 4;  // a hook serves a screen or two, not a crowd

    std::array<Handler, MAX_HANDLERS> mHandlers{};
    std::size_t mCount = 0;
};

}  // namespace engine

#define ENGINE_HOOK_NAME_JOIN(a, b) a##b
#define ENGINE_HOOK_NAME(line) ENGINE_HOOK_NAME_JOIN(IS_HOOKED_, line)

// Registers a handler on a hook at start-up. It stands in the source of the layer that acts.
#define ENGINE_ON_HOOK(hook, ...) \
    [[maybe_unused]] static const bool ENGINE_HOOK_NAME(__LINE__) = (hook).Register(__VA_ARGS__)
