#pragma once

#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/content/node.h"

namespace engine {

struct ClassInfo;
class Tracked;

// What is wrong with authored files, as `file:line: message` lines. Loading goes on after an error, so that one check
// shows them all; a fault in a file that many others extend is listed once.
class Errors {
public:
    void Add(Origin origin, std::string_view message);
    // Something failed for a reason that is listed already.
    void AddKnown() { ++mFaults; }

    const std::vector<std::string>& Lines() const { return mLines; }
    // Grows with every fault, listed or repeated: compare it before and after a step to learn whether that failed.
    int Faults() const { return mFaults; }
    // Fails the run with the lines, if there are any.
    void FailIfAny() const;

private:
    std::vector<std::string> mLines;
    std::unordered_set<std::string> mListed;  // the same lines, to be found at once
    int mFaults = 0;
};

// A component that a template took away from what it extends, with `removed` or by writing another in its place.
struct Removal {
    const ClassInfo* component;  // its class; null for a name that is none
    Origin origin;               // the line that took it away
};

// Lets an asset or a component object to what was authored for it, at its own line.
class Report {
public:
    Report(Errors& errors, Origin origin, std::span<const Removal> removals = {})
        : mErrors(errors), mOrigin(origin), mRemovals(removals) {}

    void Error(std::string_view message) const { mErrors.Add(mOrigin, message); }
    void Require(bool condition, std::string_view message) const {
        if (!condition) Error(message);
    }
    Report At(Origin origin) const { return {mErrors, origin}; }
    // For a component of that class missing from the subject's object: at the line where the object's template took
    // away one of it or of a class derived from it, where the fault lies, or else at the subject's own.
    template <class Needed>
    Report ForLackOf() const {
        return ForLackOf([](const Tracked& removed) { return dynamic_cast<const Needed*>(&removed) != nullptr; });
    }
    Report ForLackOf(bool (*isNeeded)(const Tracked& removed)) const;

private:
    Errors& mErrors;
    Origin mOrigin;
    std::span<const Removal> mRemovals;
};

}  // namespace engine
