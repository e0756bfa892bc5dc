#pragma once

#include <unistd.h>

namespace engine {

// Owns an open file or socket of the operating system. It tests false when the call that made it failed.
class Descriptor {
public:
    explicit Descriptor(int number) : mNumber(number) {}
    ~Descriptor() {
        if (*this) close(mNumber);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return mNumber >= 0; }
    int Number() const { return mNumber; }

private:
    int mNumber;
};

}  // namespace engine
