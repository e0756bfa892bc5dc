#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Tells the GPU's copy of a mesh or texture when its original has changed and when it is gone. A copy of the
// original is a new thing, with a revision of its own.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}
    Revision& operator=(const Revision& other) {
        if (this != &other) mNumber = std::make_shared<std::uint64_t>(1);
        return *this;
    }

    void Advance() { ++*mNumber; }
    std::uint64_t Number() const { return *mNumber; }
    std::weak_ptr<const void> Lifetime() const { return mNumber; }

private:
    std::shared_ptr<std::uint64_t> mNumber = std::make_shared<std::uint64_t>(1);
};

}  // namespace engine
