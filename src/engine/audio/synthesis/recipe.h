#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/synthesis/score.h"
#include "engine/audio/synthesis/voice.h"

namespace engine {

// A finished sound at SAMPLE_RATE, with its channels interleaved.
struct Samples {
    int channels = 1;
    std::vector<std::int16_t> values;
};

// All that is needed to make a sound: voices that play once, and parts that play a score on an instrument's voices.
// It refers to nothing else, so a copy can be synthesised on any thread, always with the same result.
struct Recipe {
    struct Part {
        std::vector<Voice> instrument;
        Score score;
        float gain = 1.f;
        float pan = 0.f;  // -1 is left, 1 is right
    };

    // In seconds, without synthesis.
    float Length() const;
    // Stereo only when a part is panned, because stereo cannot be placed in the world.
    Samples Synthesise() const;

    std::vector<Voice> voices;
    std::vector<Part> parts;  // a short one repeats until the longest ends
    float tempo = 120.f;      // beats a minute
    bool seamless = false;    // ends with its last bar, and what still rings is heard at the start
    float reverb = 0.f;       // from 0 to 1
    float loudness = -16.f;   // decibels below full scale
};

}  // namespace engine
