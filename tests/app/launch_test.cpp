/*
 * Runs the real `zorvan` program through a shell and judges it by its exit status, its output and
 * what it leaves on disk. The fixture adds the save folder's path and a snapshot of its files to
 * what ProgramTest gives. A test that needs a special user, disk or signal arranges it in the
 * shell command. Two tests open a PreferenceStore in the test process, one to prepare a save and
 * one to keep it in use.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <map>

#include "engine/base/text.h"
#include "engine/platform/preference_store.h"
#include "support/files.h"
#include "support/program.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Launch : public ProgramTest {
protected:
    // Keyed by path, so comparing two snapshots shows a file added, removed or changed. The folder
    // must exist, or the iterator throws.
    std::map<fs::path, std::string> SaveFiles() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(save)) files[entry.path()] = ReadFile(entry.path());
        return files;
    }

    // The folder that the program uses when it is given no --save-dir.
    const fs::path save = Folder() / "zorvan3d";
};

TEST_F(Launch, BadInputGivesOneMessageAndLeavesTheSaveAlone) {
    // A damaged save shows the slightest touch, since opening it would set it aside.
    WriteFile(save / "save.db", "damaged");
    WriteFile(Folder() / "typo.yaml", "network:\n  reachable: maybe");
    WriteFile(Folder() / "broken/scenes/LoadingHomeScreen.yaml", "children:\n  Lamp:\n    NoSuchClass: {}");
    WriteFile(Folder() / "garbled/scenes/LoadingHomeScreen.yaml", "children: [\xff");
    // A hundred open brackets go well past the limit of 64 levels that the message names.
    WriteFile(Folder() / "deep/scenes/LoadingHomeScreen.yaml", "children:\n  Lamp: " + std::string(100, '['));
    // The padding alone is 4 MB, so the 14 characters before it take the file over the limit. It
    // is a YAML comment, which leaves size as the only thing wrong. The settings file below does
    // the same at 1 MB.
    WriteFile(Folder() / "huge/scenes/LoadingHomeScreen.yaml", "children: {}\n#" + std::string(4 << 20, '='));
    WriteFile(Folder() / "huge.yaml", "network: {}\n#" + std::string(1 << 20, '='));
    WriteFile(Folder() / "port.yaml", "timeServer:\n  host: 127.0.0.1\n  port: 70000");
    WriteFile(Folder() / "no_port.yaml", "timeServer: {port: -1}");
    // This is 2^31, one more than a 32-bit int holds, so it must be refused as out of range and
    // not wrap round to a negative number.
    WriteFile(Folder() / "endless_advert.yaml", "adverts:\n  seconds: 2147483648");
    // The blank line moves `seconds` to the third line, which shows that the message counts blank
    // lines too.
    WriteFile(Folder() / "negative_advert.yaml", "adverts:\n\n  seconds: -5");
    const auto before = SaveFiles();

    // Each case pairs the options with a part of the one message expected. /dev/zero never ends,
    // so that case passes only if reading stops at the size limit.
    const std::pair<const char*, const char*> cases[] = {
        {"--fast", "--fast"},
        {"--size", "--size"},
        {"--size 540", "--size: '540'"},
        {"--size 0x960", "--size: '0x960'"},
        {"--settings absent.yaml", "the settings file absent.yaml cannot be read"},
        {"--settings typo.yaml", "typo.yaml:2: 'reachable' takes true or false"},
        {"--settings huge.yaml", "the settings file huge.yaml is larger than 1 MB"},
        {"--settings /dev/zero", "the settings file /dev/zero is larger than 1 MB"},
        {"--settings port.yaml", "port.yaml:3: 'port' takes a whole number from 1 to 65535, not '70000'"},
        {"--settings no_port.yaml", "no_port.yaml:1: 'port' takes a whole number from 1 to 65535, not '-1'"},
        {"--settings endless_advert.yaml", "endless_advert.yaml:2: 'seconds' takes a number from 0 to 60"},
        {"--settings negative_advert.yaml", "negative_advert.yaml:3: 'seconds' takes a number from 0 to 60"},
        {"--content-dir absent", "no content folder at absent"},
        {"--content-dir zorvan3d", "has no scene LoadingHomeScreen"},
        {"--content-dir broken", "broken/scenes/LoadingHomeScreen.yaml:3: "},
        {"--content-dir garbled", "garbled/scenes/LoadingHomeScreen.yaml:1: "},
        {"--content-dir deep", "deep/scenes/LoadingHomeScreen.yaml:2: this is nested deeper than 64 levels"},
        {"--content-dir huge", "huge/scenes/LoadingHomeScreen.yaml:1: the file is larger than 4 MB"},
        {"--save-dir typo.yaml/save", "cannot save in typo.yaml/save"},
    };
    for (const auto& [options, message] : cases) {
        SCOPED_TRACE(options);
        // A program that hangs is ended by `timeout`, which then exits with 124, so the check for
        // 1 fails instead of the suite standing still.
        const Outcome outcome = Shell(engine::Format("timeout 60 zorvan {}", options));
        EXPECT_EQ(outcome.status, 1);
        // ElementsAre with a single matcher also requires that the log has no second line.
        EXPECT_THAT(engine::Split(engine::Trim(outcome.log), '\n'), testing::ElementsAre(HasSubstr(message)));
        EXPECT_EQ(SaveFiles(), before);
    }
}

TEST_F(Launch, ASaveFolderThatCannotBeReadIsNamed) {
    fs::create_directories(save);
    // Others may list and enter the outer folder, so that the stranger is stopped at the save
    // folder and not on the way to it.
    fs::permissions(Folder(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    // The owner of the folder is someone else, as root is to everyone.
    const char* stranger = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    // Permission bits do not hold root back. Under root the folder therefore stays open to its
    // owner alone and the program runs as another user; otherwise the owner's own access is taken
    // away.
    fs::permissions(save, geteuid() == 0 ? fs::perms::owner_all : fs::perms::none);

    const Outcome outcome = Shell(engine::Format("{}timeout 60 zorvan --save-dir {}", stranger, save));
    // Given back before the checks, so that the temporary folder can be cleared away whatever they
    // find.
    fs::permissions(save, fs::perms::owner_all);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(engine::Split(engine::Trim(outcome.log), '\n'),
                testing::ElementsAre(HasSubstr(engine::Format("cannot read the folder {}: ", save.string()))));
}

// The save folder is a small disk of its own, filled up, in a mount namespace of the test's own.
TEST_F(Launch, ADiskFullAtLaunchIsCalledSo) {
    {
        // The inner block destroys this store before the shell copies its files. The checkpoint
        // has by then moved the log's content into save.db.
        engine::PreferenceStore store(Folder() / "sound");
        store.SetInt("coins", 10);
        store.Commit();
        store.Checkpoint();
    }
    // SQLite makes the index of the log anew when there is none, and a new player's save from nothing.
    const std::pair<const char*, const char*> cases[] = {{"a save without its index", "rm zorvan3d/save.db-shm"},
                                                         {"a new player", "rm zorvan3d/save.*"}};
    for (const auto& [name, preparation] : cases) {
        SCOPED_TRACE(name);
        // The order matters: the save is copied in and cut down first, and then dd writes until
        // the disk has no room left. Its error is expected and thrown away. The program comes
        // last, so its exit status is the script's.
        const Outcome outcome = Shell(engine::Format(R"(
            mkdir -p zorvan3d
            exec unshare -r -m sh -c '
                mount -t tmpfs -o size=256k tmpfs zorvan3d || exit 99
                cp -a sound/. zorvan3d/ && {}
                dd if=/dev/zero of=zorvan3d/filler bs=1k 2>/dev/null
                timeout 60 zorvan')",
                                                     preparation));
        // 99 marks a mount that was refused, as in many containers, and cannot be confused with
        // the 1 of a failed launch.
        if (outcome.status == 99) GTEST_SKIP() << "no disk of the test's own can be mounted: " << outcome.log;
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(
            engine::Split(engine::Trim(outcome.log), '\n'),
            testing::ElementsAre(testing::AllOf(HasSubstr("cannot save in "), HasSubstr(": the disk is full"))));
    }
}

// Both options must answer and exit without so much as creating the save folder.
TEST_F(Launch, HelpAndVersionOpenNothing) {
    EXPECT_THAT(Shell("zorvan --help").output, HasSubstr("--save-dir DIR"));
    EXPECT_EQ(Shell("zorvan --version").output, engine::Format("zorvan {}\n", engine::ProgramVersion()));
    EXPECT_FALSE(fs::exists(save));
}

TEST_F(Launch, TheSettingsBesideTheSaveAreRead) {
    // The misspelt section is deliberate: the complaint about it can appear only if this file was
    // read.
    WriteFile(save / "settings.yaml", "netwrok: {}");
    EXPECT_THAT(Shell("timeout 60 zorvan").log, HasSubstr("zorvan3d/settings.yaml:1: there is no section 'netwrok'"));
}

TEST_F(Launch, ASecondGameOnTheSameSaveIsRefused) {
    // Stays open in the test process until the test ends, so the launched program meets a save in
    // use.
    const engine::PreferenceStore firstGame(save);
    const Outcome second = Shell("timeout 60 zorvan");
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.log, HasSubstr("another game is using this save"));
}

TEST_F(Launch, ATerminationSignalIsACleanQuit) {
    // The loop waits for save.db, so that the signal reaches a game already under way, and gives
    // up if the game dies first. `wait` passes on the game's own status, which would be 143 if the
    // signal had simply killed it.
    const Outcome outcome = Shell(R"(
        zorvan & game=$!
        while [ ! -e zorvan3d/save.db ] && kill -0 $game; do sleep 0.05; done
        kill -TERM $game
        wait $game)");
    EXPECT_EQ(outcome.status, 0) << outcome.log;
}

}  // namespace
