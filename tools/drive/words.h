#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zorvan3D::inline Tools {

// The words of one line of a script. Double quotes keep a text together, `\"` and `\n` stand in it for a quote and a
// line break, and `#` outside them starts a comment. Reading a word as what it is not is a Failure.
class Words {
public:
    explicit Words(std::string_view line);

    int Count() const { return static_cast<int>(mWords.size()); }
    // Without so many words at the front and at the back.
    Words Without(int first, int last = 0) const;

    const std::string& Text(int index) const { return mWords.at(index).text; }
    bool IsQuoted(int index) const { return mWords.at(index).isQuoted; }
    int Int(int index) const;
    float Number(int index) const;
    // A number that is not negative.
    float Seconds(int index) const;

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    static Word TakeWord(std::string_view& line);

    std::vector<Word> mWords;
};

}  // namespace Zorvan3D::inline Tools
