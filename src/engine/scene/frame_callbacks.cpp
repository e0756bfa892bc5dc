/*
 * Keeps sorted lists of the components due for each frame callback and walks them. A component
 * waits on the first-frame list until its OnFirstFrame is due, then joins the lists of the phases
 * its class uses. Newcomers gather in `joining` and are merged in when that list next runs.
 */
#include "engine/scene/frame_callbacks.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {
namespace {

constexpr std::size_t LOOK_AHEAD = 4;

}  // namespace

bool FrameCallbacks::Entry::operator<(const Entry& other) const {
    return std::pair(priority, creationNumber) < std::pair(other.priority, other.creationNumber);
}

void FrameCallbacks::Enlist(Component& component) {
    if (!component.mHadFirstFrame) return Join(mFirstFrames, component);
    for (List* list : {&mPhysicsSteps, &mFrames, &mAfterFrames}) Join(*list, component);
}

void FrameCallbacks::Join(List& list, Component& component) {
    // The bit stays set while an entry is listed, so stopping and restarting between two walks
    // does not list a component twice.
    if ((component.mListedCallbacks | component.mClass->unusedFrameCallbacks) & list.kind) return;
    component.mListedCallbacks |= list.kind;
    list.joining.push_back({&component, component.Priority(), component.mCreationNumber});
}

void FrameCallbacks::RunFirstFrames() {
    while (HasFirstFrames()) {
        // Taken out whole, since OnFirstFrame may start further components; those form the next
        // batch.
        std::vector<Entry> batch = std::exchange(mFirstFrames.joining, {});
        std::sort(batch.begin(), batch.end());
        for (const Entry& entry : batch) {
            Component* component = entry.component.Get();
            if (!component) continue;
            // Cleared even if the component has stopped, or it could not be listed again when it
            // next starts.
            component->mListedCallbacks &= ~FIRST_FRAME;
            if (!component->mIsRunning || component->IsDoomed()) continue;
            // Must come before Enlist, which would otherwise put it back among the first frames.
            component->mHadFirstFrame = true;
            Enlist(*component);
            RunAs(*component, [&] { component->OnFirstFrame(); });
        }
    }
}

void FrameCallbacks::RunPhysicsSteps() {
    Run(mPhysicsSteps, &Component::OnPhysicsStep);
}

void FrameCallbacks::RunFrames() {
    Run(mFrames, &Component::OnFrame);
}

void FrameCallbacks::RunAfterFrames() {
    Run(mAfterFrames, &Component::OnAfterFrame);
}

void FrameCallbacks::Run(List& list, void (Component::*callback)()) {
    if (!list.joining.empty()) {
        std::sort(list.joining.begin(), list.joining.end());
        const auto firstNew = list.entries.insert(list.entries.end(), list.joining.begin(), list.joining.end());
        // Needs both halves sorted; the old entries still are, because the walk below drops some
        // without reordering the rest.
        std::inplace_merge(list.entries.begin(), firstNew, list.entries.end());
        list.joining.clear();
    }
    std::size_t kept = 0;
    for (std::size_t i = 0, count = list.entries.size(); i < count; ++i) {
        // Each component is somewhere else on the heap; it is asked for a few callbacks early.
        if (i + LOOK_AHEAD < count) list.entries[i + LOOK_AHEAD].component.Prefetch();
        const Entry& entry = list.entries[i];
        Component* component = entry.component.Get();
        if (!component) continue;
        if (!component->mIsRunning || component->IsDoomed() || component->mClass->unusedFrameCallbacks & list.kind) {
            component->mListedCallbacks &= ~list.kind;
            continue;
        }
        // Closes the gaps as it goes: if the second of three entries has stopped, the third moves
        // to index 1 and the list shrinks to 2.
        list.entries[kept++] = entry;
        RunAs(*component, [&] { (component->*callback)(); });
    }
    list.entries.resize(kept);
}

}  // namespace engine
