#include "engine/content/errors.h"

#include <algorithm>

#include "engine/base/failure.h"

namespace engine {

void Errors::Add(Origin origin, std::string_view message) {
    ++mFaults;
    std::string line = origin.Text() + ": " + std::string(message);
    if (mListed.insert(line).second) mLines.push_back(std::move(line));
}

Report Report::ForLackOf(std::string_view component) const {
    const auto removal = std::ranges::find(mRemovals, component, &Removal::component);
    return removal == mRemovals.end() ? *this : At(removal->origin);
}

void Errors::FailIfAny() const {
    if (mLines.empty()) return;
    std::string message = mLines.front();
    for (std::size_t i = 1; i < mLines.size(); ++i) message += "\n" + mLines[i];
    Fail(message);
}

}  // namespace engine
