/*
 * Cuts one line of a script into words in a single pass and turns them into numbers on request.
 * The constructor skips blanks and hands the line to TakeWord, which cuts its word off the front
 * of the same view, so the two share one cursor. The number readers parse a word's text again at
 * each call, and a text that does not parse ends in a Failure that names it.
 */
#include "drive/words.h"

#include "engine/base/failure.h"
#include "engine/base/text.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr std::string_view WORD_ENDS = " \t\r#";

}  // namespace

Words::Words(std::string_view line) {
    while (!line.empty() && line.front() != '#') {
        if (BLANKS.find(line.front()) == BLANKS.npos) {
            mWords.push_back(TakeWord(line));
        } else {
            line.remove_prefix(1);
        }
    }
}

// A quote may also open inside a word, as in Shop/"Daily Offer".
Words::Word Words::TakeWord(std::string_view& line) {
    // Tells only how the word begins: Shop/"Daily Offer" does not count as quoted, while "" is a
    // quoted word with an empty text.
    Word word{.isQuoted = line.starts_with('"')};
    bool inQuotes = false;
    for (; !line.empty() && (inQuotes || WORD_ENDS.find(line.front()) == WORD_ENDS.npos); line.remove_prefix(1)) {
        if (line.front() == '"') {
            inQuotes = !inQuotes;
        } else if (inQuotes && line.front() == '\\' && line.size() > 1) {
            // Steps past the backslash alone; the loop's own step then drops the character after
            // it.
            line.remove_prefix(1);
            word.text += line.front() == 'n' ? '\n' : line.front();
        } else {
            word.text += line.front();
        }
    }
    if (inQuotes) engine::Fail("a quote is not closed");
    return word;
}

Words Words::Without(int first, int last) const {
    Words rest("");
    // Of five words, Without(1, 2) keeps those at 1 and 2. Cutting more than there are leaves
    // none.
    for (int index = first; index < Count() - last; ++index) rest.mWords.push_back(mWords[index]);
    return rest;
}

int Words::Int(int index) const {
    const std::optional<int> number = engine::ParseInt(Text(index));
    if (!number) engine::Fail(engine::Format("'{}' is not a whole number", Text(index)));
    return *number;
}

float Words::Number(int index) const {
    const std::optional<float> number = engine::ParseFloat(Text(index));
    if (!number) engine::Fail(engine::Format("'{}' is not a number", Text(index)));
    return *number;
}

float Words::Seconds(int index) const {
    if (Number(index) < 0.f) engine::Fail("a time cannot be negative");
    return Number(index);
}

}  // namespace Zorvan3D::inline Tools
