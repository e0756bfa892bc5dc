#include "engine/content/errors.h"

#include "engine/base/failure.h"
#include "engine/content/class_info.h"

namespace engine {

void Errors::Add(Origin origin, std::string_view message) {
    ++mFaults;
    std::string line = origin.Text() + ": " + std::string(message);
    if (mListed.insert(line).second) mLines.push_back(std::move(line));
}

// A removed class is known by its name only, so a fresh one of it, never placed, tells what it derives from.
Report Report::ForLackOf(bool (*isNeeded)(const Tracked& removed)) const {
    for (const Removal& removal : mRemovals) {
        if (removal.component && isNeeded(*removal.component->create())) return At(removal.origin);
    }
    return *this;
}

void Errors::FailIfAny() const {
    if (mLines.empty()) return;
    std::string message = mLines.front();
    for (std::size_t i = 1; i < mLines.size(); ++i) message += "\n" + mLines[i];
    Fail(message);
}

}  // namespace engine
