#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

#include "engine/base/text.h"
#include "support/files.h"
#include "support/program.h"

namespace {

// What a player could lose: balances, experience, and how far the campaign has come. None of them falls in a play that
// spends nothing, and a launch counter only rises.
constexpr const char* KEPT_KEYS[] = {"coin_currentcy",      "ruby_currentcy", "pistol_token", "smg_token",
                                     "hero_token",          "user_exp",       "medal_token",  "current_map_index",
                                     "current_level_index", "user_seasion"};

using Values = std::map<std::string, long>;

// Prints the kept values each time the home screen is reached, which is a change of scene, and in between plays the
// level that it offers, that many times, unless it is killed first.
std::string Script(bool isFirstLaunch, int levels) {
    std::string look = "until 20 scene HomeScreen\nprint scene\n";
    for (const char* key : KEPT_KEYS) look += engine::Format("print stored {}\n", key);
    std::string script = isFirstLaunch ? "skip-tutorials\nstore unlock_state_for_new_chapter int 63092857\n" : "";
    for (int level = 0; level < levels; ++level) {
        script += look + "until 10 shown Play true\nuntil 10 shown Blocker false\ntap Play\nautoplay 400\ngo-home 30\n";
    }
    return script + look;
}

// Each whole set of values that a launch printed at the home screen, in order.
std::vector<Values> ValuesAtHome(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    std::vector<Values> sets;
    for (std::size_t at = 0; at + std::size(KEPT_KEYS) < lines.size(); ++at) {
        if (lines[at] != "HomeScreen") continue;
        Values values;
        for (std::size_t index = 0; index < std::size(KEPT_KEYS); ++index) {
            const std::string& text = lines[at + 1 + index];
            values[KEPT_KEYS[index]] = text == "none" ? 0 : std::stol(text);
        }
        sets.push_back(values);
    }
    return sets;
}

// How far the campaign has come, as one number: the level index starts again on each map.
long Progress(const Values& values) {
    return values.at("current_map_index") * 1000 + values.at("current_level_index");
}

class KilledGame : public ProgramTest {
protected:
    // Starts a launch on the save with the script, lets it play for that long once it has reached the home screen,
    // and kills it. Gives the program's status: 137 when it was killed, 0 when it ran out of script first.
    int LaunchAndKill(int launch, const std::string& script, double seconds) {
        WriteFile(Folder() / "script", script);
        const Outcome outcome = Shell(engine::Format(
            "zorvan-dev drive script --save-dir save --seed {0} >out{0} 2>log{0} & game=$!\n"
            "for i in $(seq 3000); do grep -q HomeScreen out{0} && break; kill -0 $game 2>/dev/null || break; "
            "sleep 0.01; done\n"
            "for i in $(seq {1}); do kill -0 $game 2>/dev/null || break; sleep 0.01; done\n"
            "kill -KILL $game 2>/dev/null; wait $game; echo $?",
            launch, static_cast<long>(seconds * 100)));
        return std::stoi(outcome.output);
    }

    std::string Output(int launch) const { return ReadFile(Folder() / engine::Format("out{}", launch)); }
    std::string Log(int launch) const { return ReadFile(Folder() / engine::Format("log{}", launch)); }
};

// SAVE_ATTACK_ROUNDS kills, by hand, for a firmer figure than the suite's few.
TEST_F(KilledGame, StartsAgainWithNothingLostSinceTheLastSceneChange) {
    const char* rounds = std::getenv("SAVE_ATTACK_ROUNDS");
    const int kills = rounds ? std::atoi(rounds) : 6;
    constexpr double UNKILLED = 600;  // seconds
    std::mt19937 random(9);
    std::uniform_real_distribution<double> moment(0.05, 1.2);  // seconds of play, up to a few levels' worth
    // The first launch wins a level whole, so that there is progress to lose however slow the machine.
    ASSERT_EQ(LaunchAndKill(0, Script(true, 1), UNKILLED), 0) << Log(0);
    for (int launch = 1; launch <= kills; ++launch) {
        const int status = LaunchAndKill(launch, Script(false, 8), moment(random));
        ASSERT_TRUE(status == 137 || status == 0) << "launch " << launch << " ended with " << status << ":\n"
                                                  << Log(launch);
    }
    // One that only looks at what the last kill left.
    ASSERT_EQ(LaunchAndKill(kills + 1, Script(false, 0), UNKILLED), 0) << Log(kills + 1);

    long progress = 0;
    for (int launch = 1; launch <= kills + 1; ++launch) {
        const std::vector<Values> before = ValuesAtHome(Output(launch - 1));
        const std::vector<Values> after = ValuesAtHome(Output(launch));
        ASSERT_FALSE(after.empty()) << "launch " << launch << " did not start again:\n" << Log(launch);
        EXPECT_THAT(Log(launch), testing::Not(testing::HasSubstr("damaged")));
        ASSERT_FALSE(before.empty()) << "launch " << launch - 1 << " was killed before the home screen";
        for (const char* key : KEPT_KEYS) {
            if (!std::string_view(key).starts_with("current_")) {
                EXPECT_GE(after.front().at(key), before.back().at(key)) << key << " after kill " << launch;
            }
        }
        EXPECT_GE(Progress(after.front()), Progress(before.back())) << "after kill " << launch;
        progress = Progress(after.front());
    }
    EXPECT_GT(progress, 0) << "the levels won are lost";
}

}  // namespace
