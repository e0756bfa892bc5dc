#pragma once

#include "engine/scene/system.h"

namespace engine {

// Something from outside the game, such as an advert, is covering the screen. Meanwhile frames go on, but no time
// passes in them, not even real time, and the game's own reading of the input finds nothing. The time scale is left
// alone, so the game may change it meanwhile.
class Interruption : public System {
public:
    // These nest.
    void Begin() { ++mDepth; }
    void End() { --mDepth; }
    bool IsActive() const { return mDepth > 0; }

    // Gives how much of a frame's length the game gets.
    float ShareFrame(float realSeconds) {
        mWithheldSeconds = IsActive() ? realSeconds : 0.f;
        return realSeconds - mWithheldSeconds;
    }
    // The rest of this frame, for whatever interrupts.
    float WithheldSeconds() const { return mWithheldSeconds; }

private:
    int mDepth = 0;
    float mWithheldSeconds = 0.f;
};

}  // namespace engine
