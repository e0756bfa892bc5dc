// Letting time pass, and asking questions.

#include "drive/command.h"
#include "drive/expectation.h"

namespace Zorvan3D::inline Tools {
namespace {

const Command WAIT("wait S", [](Driver& driver, const Words& words) { driver.Wait(words.Seconds(0)); });

// The query decides for itself whether the first scene is needed, as Query::Run boots by the
// query's own setting.
const Command PRINT("print QUERY...", Boot::NotNeeded,
                    [](Driver& driver, const Words& words) { Print(Query::Run(driver, words)); });

const Command EXPECT("expect QUERY... VALUE", Boot::NotNeeded, [](Driver& driver, const Words& words) {
    Expectation expectation(words);
    if (!expectation.Holds(driver)) expectation.Fail();
});

const Command UNTIL("until S QUERY... VALUE", [](Driver& driver, const Words& words) {
    Expectation expectation(words.Without(1));
    // The condition is tested once more after the last frame, so a failure shows the value found
    // at the very end.
    if (!driver.WaitUntil(words.Seconds(0), [&] { return expectation.Holds(driver); })) expectation.Fail();
});

// Needs no boot, so a script can excuse errors that the first scene logs. The words are joined by
// single spaces.
const Command ALLOW_ERROR("allow-error TEXT...", Boot::NotNeeded, [](Driver& driver, const Words& words) {
    std::string text = words.Text(0);
    for (int index = 1; index < words.Count(); ++index) text += ' ' + words.Text(index);
    driver.AllowError(text);
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
