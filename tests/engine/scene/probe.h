/*
 * Keeps one static journal and one static hook for the whole test program, so entries from
 * different objects line up in the order in which they were called. The private overrides pass
 * through Note, which records first and only then calls the hook.
 */
#pragma once

#include "engine/scene/component.h"

// Writes each of its callbacks into a shared journal as "Object.callback", and lets a test act inside them.
class Probe : public engine::Component {
public:
    static inline std::vector<std::string> journal;
    static inline std::function<void(Probe&, const std::string& entry)> react;

    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    void Note(const std::string& what) {
        // A local string rather than a reference into the journal, so the hook may call
        // TakeJournal and still hold a valid entry.
        const std::string entry = Object().Name() + "." + what;
        journal.push_back(entry);
        if (react) react(*this, entry);
    }

    void Describe(engine::Fields& fields) override { ENGINE_OPTIONAL_FIELDS(fields, priority, other); }
    int Priority() const override { return priority; }

    int priority = 0;
    engine::Ref<Probe> other;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
