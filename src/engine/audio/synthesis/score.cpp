/*
 * Reads a line of music into notes timed in bars. Parse splits the text into bars, Steps splits a
 * bar into equal steps, and ParseStep makes the notes of one step with no start or length, which
 * Parse then fills in. Malformed text is thrown as a Failure, which Read turns into an error at
 * the node.
 */
#include "engine/audio/synthesis/score.h"

#include <iterator>
#include <optional>
#include <sstream>

#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/content/reader.h"

namespace engine {
namespace {

// A bar whose steps do not divide this has almost surely lost or gained one.
constexpr std::size_t FINEST_STEPS = 96;
constexpr float SOFT_HIT_GAIN = 0.45f;

std::optional<int> SemitonesAboveA4(std::string_view name) {
    // A letter's index is its distance in semitones above C, with the spaces standing for the
    // black keys: C is 0, F is 5 and A is 9.
    constexpr std::string_view OCTAVE = "C D EF G A B";
    if (name.size() < 2) return std::nullopt;
    const std::size_t letter = OCTAVE.find(name.front());
    // What lies between the letter and the last character, so it is empty for "C4" and the octave
    // is a single digit.
    const std::string_view accidental = name.substr(1, name.size() - 2);
    const std::optional<int> octave = ParseInt(name.substr(name.size() - 1));
    const int shift = (accidental == "#") - (accidental == "b");
    if (letter == OCTAVE.npos || !octave || (shift == 0 && !accidental.empty())) return std::nullopt;
    // "F#3" gives 12 * (3 - 4) + 5 - 9 + 1 = -15.
    return 12 * (*octave - 4) + static_cast<int>(letter) - static_cast<int>(OCTAVE.find('A')) + shift;
}

std::vector<Note> ParseStep(const std::string& step, int bar) {
    if (step == ".") return {};
    if (step == "x") return {Note{}};
    if (step == "o") return {Note{.gain = SOFT_HIT_GAIN}};
    std::vector<Note> chord;
    for (const std::string& name : Split(step, '+')) {
        const std::optional<int> semitones = SemitonesAboveA4(name);
        if (!semitones) Fail(Format("bar {}: '{}' is not a note", bar + 1, name));
        chord.push_back({.semitones = *semitones});
    }
    return chord;
}

std::vector<std::string> Steps(const std::string& text, int bar) {
    std::istringstream words(text);
    std::vector<std::string> steps(std::istream_iterator<std::string>(words), {});
    // Bars of 3, 4 or 16 steps pass, while 5 or 7 fail, and so does anything above 96. An empty
    // bar is refused before its size is used as a divisor.
    if (steps.empty() || FINEST_STEPS % steps.size() != 0) {
        Fail(Format("bar {}: {} steps do not make a bar", bar + 1, steps.size()));
    }
    return steps;
}

}  // namespace

Score Score::Parse(std::string_view text) {
    Score score;
    // Index of the first note of the latest step that was not a hold. It outlives the bar, so a
    // "-" that opens a bar lengthens the last step of the bar before.
    std::size_t firstSounding = 0;
    for (const std::string& bar : Split(text, '|')) {
        const std::vector<std::string> steps = Steps(bar, score.bars);
        const float length = 1.f / static_cast<float>(steps.size());
        for (std::size_t index = 0; index < steps.size(); ++index) {
            if (steps[index] != "-") {
                firstSounding = score.notes.size();
                for (Note note : ParseStep(steps[index], score.bars)) {
                    note.start = static_cast<float>(score.bars) + static_cast<float>(index) * length;
                    score.notes.push_back(note);
                }
            }
            // Each step lengthens what is sounding, the step that began it included. In "C4 - . x"
            // C4 grows to 0.5 bars; the rest moves the index past it, so it grows no more, and the
            // hit gets 0.25.
            for (std::size_t note = firstSounding; note < score.notes.size(); ++note)
                score.notes[note].length += length;
        }
        ++score.bars;
    }
    return score;
}

void Score::Read(const Node& node, Reader& reader) {
    if (!node.IsScalar()) return reader.Expected(node, "bars of notes");
    try {
        *this = Parse(node.Text());
    } catch (const Failure& failure) {
        reader.Error(node, failure.what());
    }
}

}  // namespace engine
