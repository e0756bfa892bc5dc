#pragma once

#include <variant>

#include "drive/driver.h"
#include "drive/words.h"
#include "engine/base/failure.h"
#include "registered.h"

namespace Zorvan3D::inline Tools {

// Whether the first scene is brought up before a command or a query runs.
enum class Boot { First, NotNeeded };

// Fails unless the number of arguments fits the usage, in which "[WORD]" is optional and "WORD..." is one or more.
void CheckUsage(std::string_view usage, const Words& arguments);

// A word of the script language. It is defined by its usage, whose first word is its name:
//
//     const Command WAIT("wait S", [](Driver& driver, const Words& words) { driver.Wait(words.Seconds(0)); });
//
// The handler gets the words after the name, and objects with engine::Fail; the script adds the line number.
template <class Result>
class ScriptWord : public Registered<ScriptWord<Result>> {
public:
    using Handler = Result (*)(Driver& driver, const Words& arguments);

    ScriptWord(std::string_view usage, Handler handler) : ScriptWord(usage, Boot::First, handler) {}
    ScriptWord(std::string_view usage, Boot boot, Handler handler)
        : Registered<ScriptWord>(usage.substr(0, usage.find(' '))), mUsage(usage), mBoot(boot), mHandler(handler) {}

    // Runs the one that the first of the words names.
    static Result Run(Driver& driver, const Words& words) {
        const ScriptWord* word = ScriptWord::Find(words.Text(0));
        if (!word) engine::Fail(engine::Format("'{}' is none of: {}", words.Text(0), Names()));
        const Words arguments = words.Without(1);
        CheckUsage(word->mUsage, arguments);
        if (word->mBoot == Boot::First) driver.Boot();
        return word->mHandler(driver, arguments);
    }

private:
    static std::string Names() {
        std::vector<std::string> names;
        for (const ScriptWord* word : ScriptWord::All()) names.emplace_back(word->Name());
        return engine::Join(names, ", ");
    }

    std::string_view mUsage;
    Boot mBoot;
    Handler mHandler;
};

// One value, or a list of items whose columns are separated by tabs.
using Answer = std::variant<std::string, std::vector<std::string>>;

using Command = ScriptWord<void>;
// What `print`, `expect` and `until` ask.
using Query = ScriptWord<Answer>;

// Writes to standard output at once, since another program may be waiting for it.
void Print(const Answer& answer);

}  // namespace Zorvan3D::inline Tools
