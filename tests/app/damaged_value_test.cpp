// A balance damaged in the save file of a real launch, byte by byte as a failing disk does it, and the launches after.
#include <gmock/gmock.h>

#include "core/save/protected_int.h"
#include "engine/base/text.h"
#include "support/files.h"
#include "support/program.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Zorvan3D::Zorvan3D_GameUtils::Int_EncodeBase64;

constexpr auto NOTICE = "SaveRecovery/Canvas/Popup";

class DamagedValue : public ProgramTest {
protected:
    Outcome Launch(const std::string& script) const {
        const Outcome outcome = Drive(script, "--save-dir save");
        EXPECT_EQ(outcome.status, 0) << outcome.log;
        return outcome;
    }

    // Changes one character inside the stored text of the balance, where SQLite's own check cannot see it, and in any
    // copy of the text that an earlier page left in the file.
    void DamageInTheFile(const std::string& key, int balance) const {
        std::string file = ReadFile(save / "save.db");
        const std::string text = Int_EncodeBase64(key, balance);
        ASSERT_NE(file.find(text), std::string::npos) << key;
        for (std::size_t at = file.find(text); at != std::string::npos; at = file.find(text, at + 1)) {
            file[at + 5] = file[at + 5] == 'Q' ? 'R' : 'Q';
        }
        WriteFile(save / "save.db", file);
    }

    const fs::path save = Folder() / "save";
};

TEST_F(DamagedValue, IsTakenBackFromTheBackupAndThePlayerToldOnce) {
    Launch("skip-tutorials\nstore coin_currentcy protected 50000\nstore ruby_currentcy protected 35\nwait 1\n");
    Launch("until 10 scene HomeScreen\n");  // backs the balances up
    DamageInTheFile("coin_currentcy", 50000);
    DamageInTheFile("ruby_currentcy", 35);

    const Outcome told =
        Launch(engine::Format("until 10 shown {0}/Panel/Body/Buttons/Confirm true\nwait 0.5\nexpect stored "
                              "coin_currentcy 50000\nexpect stored ruby_currentcy 35\n"
                              "print text {0}/Panel/Body/Message\nshot notice.png\ntap "
                              "{0}/Panel/Body/Buttons/Confirm\nuntil 2 shown {0} false\n"
                              // The first coins gained after it are added to what came back.
                              "store coin_currentcy protected 50010\nwait 1\n",
                              NOTICE));
    EXPECT_THAT(told.output, HasSubstr("Part of your save was damaged. Taken back from its backup: 50000 Coins and 35 "
                                       "Rubies. The save as it was found is kept in damaged-1, beside it."));
    EXPECT_GT(fs::file_size(Folder() / "notice.png"), 0);
    EXPECT_TRUE(fs::exists(save / "damaged-1/save.db"));

    Launch(engine::Format(
        "until 10 scene HomeScreen\nwait 3\nexpect shown {} false\nexpect stored coin_currentcy 50010\n", NOTICE));
    // Damaged again, it comes back as the last launch left it.
    DamageInTheFile("coin_currentcy", 50010);
    Launch(engine::Format("until 10 shown {} true\nexpect stored coin_currentcy 50010\n", NOTICE));
}

}  // namespace
