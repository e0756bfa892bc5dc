/*
 * Drives the developer tool from outside, with scripts and command lines, and judges it by exit
 * status, standard output and log. DevTool gives it two tiny scenes, so whole outputs can be
 * compared; the check tests also read the shipped content or an overlay. Bot plays the real game
 * with one area replaced, to see when the automatic player gives up.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "support/files.h"
#include "support/program.h"

namespace {

using testing::HasSubstr;

// The tool on two scenes of its own, so that these tests do not depend on the game's content.
class DevTool : public ProgramTest {
protected:
    // LoadingHomeScreen is the scene that the game boots into, so a script finds itself there
    // before it loads Yard.
    DevTool() {
        WriteFile(Folder() / "content/scenes/LoadingHomeScreen.yaml", "children: {Logo: {}}");
        WriteFile(Folder() / "content/scenes/Yard.yaml",
                  "children:\n"
                  "  Old Shed: {position: [1, 0, 2], children: {Door: {active: false}}}");
    }

    Outcome Run(const std::string& script, const std::string& options = "") const {
        return Drive(script, "--content-dir content " + options);
    }
};

TEST_F(DevTool, StandardOutputCarriesOnlyAnswers) {
    const Outcome outcome = Run(R"(
        print scene  # boots the game
        load Yard
        until 1 scene Yard
        expect tree "Old Shed/Door"
        print tree
        print timescale)");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
    // Only the three prints answer; load, until and expect stay silent. The door has no position
    // of its own and shows the shed's, so the tree prints world positions. An empty line ends the
    // tree.
    EXPECT_EQ(outcome.output,
              "LoadingHomeScreen\n"
              "Old Shed\tactive\t1.00,0.00,2.00\t\n"
              "Old Shed/Door\tinactive\t1.00,0.00,2.00\t\n"
              "\n"
              "1\n");
}

TEST_F(DevTool, AFailedCommandNamesItsLineAndEndsTheScript) {
    // The quoted "#Yard" must reach the comparison and not be cut off as a comment. Log is the
    // beginning of Logo, and must not match it.
    const std::pair<std::string, const char*> cases[] = {
        {"expect scene \"#Yard\"", "found \"LoadingHomeScreen\""},
        {"until 0.5 scene Yard", "found \"LoadingHomeScreen\""},
        {"expect tree Log", "found only:\nLogo\t"},
        {"expect scene", "usage: expect QUERY... VALUE"},
        {"wait 1 2", "usage: wait S"},
        {"wait soon", "'soon' is not a number"},
        {"wait -1", "a time cannot be negative"},
        {"load Moon", "there is no such scene"},
        {"print \"scene", "a quote is not closed"},
        {"dance", "'dance' is none of: "},
    };
    for (const auto& [line, message] : cases) {
        const Outcome outcome = Run("\n" + line + "\nprint scene");
        EXPECT_EQ(outcome.status, 1) << line;
        EXPECT_THAT(outcome.log, HasSubstr("stdin:2: " + line + ": " + message));
        EXPECT_EQ(outcome.output, "") << line;
    }
}

TEST_F(DevTool, ABadCommandLineIsNamedInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"zorvan-dev dance", "zorvan-dev has no subcommand 'dance'"},
        {"zorvan-dev --seed 3 dance", "zorvan-dev has no subcommand '--seed 3 dance'"},
        {"zorvan-dev", "A subcommand is required"},
        {"zorvan-dev drive --utc 2024-03-15T12:34:", "--utc: '2024-03-15T12:34:' will not do"},
        {"zorvan-dev drive --utc 2024-03-15T-1:00:00", "--utc: '2024-03-15T-1:00:00' will not do"},
    };
    for (const auto& [command, message] : cases) {
        const Outcome outcome = Shell(command);
        EXPECT_EQ(outcome.status, 1) << command;
        // ElementsAre with one matcher also demands that the log has exactly one line.
        EXPECT_THAT(engine::Split(engine::Trim(outcome.log), '\n'), testing::ElementsAre(HasSubstr(message)))
            << command;
    }
}

TEST_F(DevTool, TheHashFollowsThePoses) {
    const std::string script = "load Yard\nprint hash";
    // The shed moves by 0.001, too little for the two decimals of print tree to show, and the hash
    // must still change.
    WriteFile(Folder() / "moved/scenes/Yard.yaml",
              "children:\n"
              "  Old Shed: {position: [1, 0, 2.001], children: {Door: {active: false}}}");
    const std::string hash = Run(script).output;
    EXPECT_EQ(Run(script).output, hash);
    // 17 characters are a hash of 16 and its line end.
    EXPECT_THAT(Run(script, "--overlay moved").output, testing::AllOf(testing::SizeIs(17), testing::Ne(hash)));
}

TEST_F(DevTool, CheckPrintsEveryErrorWithItsPlace) {
    const Outcome sound = Shell("zorvan-dev check");
    EXPECT_EQ(sound.status, 0);
    // The pattern covers the whole output, so a sound run may list unplaced names and nothing
    // else.
    EXPECT_THAT(sound.output, testing::MatchesRegex("(unplaced: [A-Za-z0-9_]+\n)*"));
    EXPECT_THAT(sound.output, testing::Not(HasSubstr("unplaced: Model\n")));

    WriteFile(Folder() / "content/settings.yaml", "nonsense: 1");
    WriteFile(Folder() / "content/templates/lamp.yaml", "\nposition: up");
    WriteFile(Folder() / "content/scenes/Yard.yaml", "extends: nothing");
    const Outcome broken = Shell("zorvan-dev check --content-dir content");
    EXPECT_EQ(broken.status, 1);
    for (const char* place : {"settings.yaml:1: ", "templates/lamp.yaml:2: ", "scenes/Yard.yaml:1: "}) {
        EXPECT_THAT(broken.output, HasSubstr(std::string("content/") + place));
    }
}

// It is read as the game reads it, so that a slip in it cannot silently turn the adverts off.
TEST_F(DevTool, CheckReadsTheRemoteConfiguration) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\n  \"ads_data\": 3\n}", "remote_config.json:1: \"ads_data\" is malformed"},
        {"{\"turnon_trial_model_for_using_super_weapon\": \"sometimes\"}",
         "\"turnon_trial_model_for_using_super_weapon\" is malformed"},
        {"{\n  \"a\": 1,\n}", "remote_config.json:3: syntax error"},
        {"[1]", "remote_config.json:1: the remote configuration is an object of keys"},
        {" " + std::string(1 << 20, ' ') + "{}", "remote_config.json:1: the file is larger than 1 MB"},
    };
    for (const auto& [text, message] : cases) {
        WriteFile(Folder() / "bad/remote_config.json", text);
        const Outcome outcome = Shell("zorvan-dev check --overlay bad");
        EXPECT_EQ(outcome.status, 1) << message;
        EXPECT_THAT(outcome.output, HasSubstr(message));
    }
}

}  // namespace

// The game's own content, with the first area replaced by one whose only enemy is a turret walled in.
class Bot : public ProgramTest {
protected:
    Bot() {
        WriteFile(Folder() / "walled/scenes/desert/Map_0_Level_0_Area_0.yaml",
                  "extends: campaign/base\n"
                  "theme: desert\n"
                  "map: |\n"
                  "  +####,G,####+\n"
                  "  #...........#\n"
                  "  #.###.......#\n"
                  "  #.#T#.......#\n"
                  "  #.###.......#\n"
                  "  #.....,.....#\n"
                  "  #....,H,....#\n"
                  "  #...........#\n"
                  "  #...........#\n"
                  "  +###########+\n");
    }

    // The script lines in front lead to Map_0_Level_0_Area_0, the one area that the walled overlay
    // replaces.
    Outcome Play(const std::string& script) const {
        return Drive("skip-tutorials\nstart normal 0 0\n" + script, "--overlay walled");
    }
};

TEST_F(Bot, FailsWhenItCanNeitherHurtNorReachAnyone) {
    const Outcome outcome = Play("autoplay 300\n");
    EXPECT_EQ(outcome.status, 1);
    // The bot's own place is left open, while the turret's is fixed by the map.
    EXPECT_THAT(outcome.log, HasSubstr("autoplay 300: stuck in Map_0_Level_0_Area_0 at "));
    EXPECT_THAT(outcome.log, HasSubstr(", result Unavailable, with 1 alive, gun_turret1 at -30, 15"));
}

// The revive's ten seconds of countdown are the player's to decide in, not time the bot failed to get on: a hero who
// falls late in a long search is not taken for stuck. Once the offer has gone, the clock runs again.
TEST_F(Bot, DoesNotCountTheReviveOfferAsTimeWithoutProgress) {
    // Of these 50 seconds the offer takes 10, and the 40 left must not count as stuck. In the run
    // of 60 below, 50 are left, and they must. If the offer's time counted, this first run would
    // fail too.
    const Outcome held = Play("open Zorvan3D_RevivePopup\nplay 50\nexpect outcome none\n");
    EXPECT_EQ(held.status, 0) << held.log;
    const Outcome stuck = Play("open Zorvan3D_RevivePopup\nplay 60\n");
    EXPECT_EQ(stuck.status, 1);
    EXPECT_THAT(stuck.log, HasSubstr("play 60: stuck in Map_0_Level_0_Area_0 at "));
}
