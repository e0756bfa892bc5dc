#pragma once

#include "engine/audio/synthesis/signal.h"
#include "engine/base/enumeration.h"

namespace engine {

class Fields;
class RandomStream;

ENGINE_ENUM(Wave, Sine, Triangle, Saw, Square, Noise);
ENGINE_ENUM(Filter, Low, Band, High);

// One oscillator with its envelope and filter, of which every sound is a sum. Times are in seconds and frequencies
// in hertz. In an instrument, the pitch is the one heard for the note A4.
struct Voice {
    void Describe(Fields& fields);

    float Length(float noteSeconds = 0.f) const;
    // `transpose` multiplies the pitch. The signal starts at time 0, whatever `at` is.
    Signal Render(RandomStream& noise, float transpose = 1.f, float noteSeconds = 0.f) const;

    Wave wave = Wave::Sine;
    float gain = 1.f;
    float at = 0.f;
    int times = 1;
    float every = 0.1f;

    float attack = 0.002f;
    float hold = 0.f;
    float decay = 0.2f;
    bool sustain = false;  // also holds for as long as the note lasts

    float pitch = 440.f;
    float pitchTo = 0.f;  // 0 for a steady pitch
    float glide = 0.f;    // how long the pitch and the cutoff take to arrive; 0 for the whole sound
    float vibrato = 0.f;  // semitones
    float vibratoRate = 6.f;
    float ring = 0.f;  // depth of a phase modulation that fades with the sound: bells, metal, electric piano
    float ringRatio = 2.f;

    Filter filter = Filter::Low;
    float cutoff = 0.f;  // 0 for no filter
    float cutoffTo = 0.f;
    float resonance = 0.7f;
    float drive = 0.f;  // saturation, from 0 to about 10
};

}  // namespace engine
