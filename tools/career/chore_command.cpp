// One of the career's home chores alone, for a scenario to see what the career's player chooses.

#include <map>

#include "career/home_chores.h"
#include "drive/command.h"

namespace Zorvan3D::inline Tools {
namespace {

using Chore = bool (*)(Hand& hand);

const std::map<std::string, Chore, std::less<>> CHORES{
    {"answer", HomeChores::AnswerPopups},
    {"craft", HomeChores::CraftGears},
};

const Command CHORE("chore answer|craft", [](Driver& driver, const Words& words) {
    const auto chore = CHORES.find(words.Text(0));
    if (chore == CHORES.end()) engine::Fail(engine::Format("no chore '{}': answer or craft", words.Text(0)));
    Hand hand(driver);
    if (!chore->second(hand)) engine::Fail(engine::Format("the chore '{}' found nothing to do", words.Text(0)));
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
