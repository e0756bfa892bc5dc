#pragma once

#include <string_view>
#include <vector>

namespace engine {

class Node;
class Reader;

constexpr int BEATS_PER_BAR = 4;

// One note of a pattern, in bars from its start.
struct Note {
    float start = 0.f;   // bars
    float length = 0.f;  // bars
    int semitones = 0;   // above A4
    float gain = 1.f;
};

// A line of music. In its text "|" parts the bars, and a bar's steps share it equally. A step is a note ("C4", "F#3",
// "Bb5"), a chord ("C4+E4+G4"), a drum hit ("x", or "o" for a soft one), a rest (".") or a hold of the step before
// ("-").
struct Score {
    // A text that is no score is a Failure, which names the bar.
    static Score Parse(std::string_view text);
    void Read(const Node& node, Reader& reader);

    int bars = 0;
    std::vector<Note> notes;
};

}  // namespace engine
