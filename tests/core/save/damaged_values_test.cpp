// Protected values that fail their check when a launch opens the save, and what the backups of earlier launches give
// back: the check guards against edits as much as against damage.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/save/protected_int.h"
#include "engine/base/encoding.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/database.h"
#include "engine/platform/installation.h"
#include "engine/platform/save_file.h"

namespace Zorvan3D::Zorvan3D_GameUtils {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The text of a protected value with one character changed, as a damaged byte leaves it.
std::string Damaged(const std::string& key, int value) {
    std::string text = Int_EncodeBase64(key, value);
    text[3] = text[3] == 'A' ? 'B' : 'A';
    return text;
}

// A protected value's text that says another value, with a check number made up for it.
std::string Edited(const std::string& key, int value) {
    return engine::ToBase64(engine::Format("{}{}{}", value, key, 12345));
}

class DamagedValues : public testing::Test {
protected:
    // One launch: the values that it finds are replaced by those given, and it ends cleanly.
    engine::PreferenceStore::DamagedValues Launch(const engine::PreferenceMap& values = {}) {
        engine::PreferenceStore store(folder.Path(), Int_ValueCheck());
        for (const auto& [key, value] : values) store.SetText(key, std::get<std::string>(value));
        store.Commit();
        store.Checkpoint();
        return store.DamagedValuesFound();
    }

    int Read(const std::string& key) const {
        const engine::PreferenceStore store(folder.Path());
        EXPECT_TRUE(store.Has(key)) << key;
        return Int_DecodeBase64(key, store.GetText(key)).value_or(0);
    }

    // Writes straight into the file, as the damage or the edit would.
    void Write(const std::string& key, const std::string& text) const {
        engine::Database(folder.Path() / "save.db")
            .Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, text});
    }

    engine::TemporaryFolder folder;
    engine::LogCapture log;
};

TEST_F(DamagedValues, ComeBackFromTheNewestBackupThatHoldsThemOrReadAs0) {
    const std::string coins = "coin_currentcy";
    const std::string rubies = "ruby_currentcy";
    const std::string level = "weapon_upgrade_lv_3";
    Launch({{coins, Int_EncodeBase64(coins, 700)}, {level, Int_EncodeBase64(level, 4)}});
    Launch({{coins, Int_EncodeBase64(coins, 900)}});
    Launch({{rubies, Int_EncodeBase64(rubies, 5)}});
    // The backups now hold 900 coins and no rubies, then 900 coins, then 700; each holds the level.
    Write(coins, Damaged(coins, 900));
    Write(level, Edited(level, 99));
    Write(rubies, Damaged(rubies, 5));
    const auto found = Launch();
    EXPECT_EQ(found.restored,
              (engine::PreferenceMap{{coins, Int_EncodeBase64(coins, 900)}, {level, Int_EncodeBase64(level, 4)}}));
    EXPECT_THAT(found.lost, ElementsAre(rubies));
    EXPECT_EQ(Read(coins), 900);
    EXPECT_EQ(Read(level), 4);
    EXPECT_EQ(Read(rubies), 0);
    // Nothing of what was found is thrown away.
    EXPECT_EQ(engine::Database(found.copy / "save.db").Run("SELECT value FROM preferences WHERE key = ?", {rubies}),
              (std::vector<engine::Database::Row>{{Damaged(rubies, 5)}}));
    // And the player is told once: the next launch finds the save sound.
    EXPECT_TRUE(Launch().IsEmpty());
}

TEST_F(DamagedValues, EditedInTheSaveAndInEveryBackupStay0) {
    const std::string coins = "coin_currentcy";
    for (int launch = 0; launch < 4; ++launch) Launch({{coins, Int_EncodeBase64(coins, 50'000)}});
    for (const char* file : {"save.db", "save.backup.db", "save.backup-2.db", "save.backup-3.db"}) {
        engine::Database(folder.Path() / file)
            .Run("UPDATE preferences SET value = ? WHERE key = ?", {Edited(coins, 99'999), coins});
    }
    const auto found = Launch();
    EXPECT_THAT(found.restored, IsEmpty());
    EXPECT_THAT(found.lost, ElementsAre(coins));
    EXPECT_EQ(Read(coins), 0);
}

TEST_F(DamagedValues, AKillAtAnyStepOfTakingOneBackLosesNothing) {
    const std::string coins = "coin_currentcy";
    for (int launch = 0; launch < 3; ++launch) Launch({{coins, Int_EncodeBase64(coins, 900)}});
    const engine::TemporaryFolder sound;
    fs::copy(folder.Path(), sound.Path(), fs::copy_options::recursive);
    bool wasKilled = true;
    for (int change = 0; wasKilled; ++change) {
        SCOPED_TRACE(engine::Format("killed before change {}", change));
        fs::remove_all(folder.Path());
        fs::copy(sound.Path(), folder.Path(), fs::copy_options::recursive);
        Write(coins, Damaged(coins, 900));
        const pid_t child = fork();
        if (child == 0) {
            int changes = 0;
            engine::SaveFile::BeforeEachChange = [&] {
                if (changes++ == change) raise(SIGKILL);
            };
            Launch();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        wasKilled = WIFSIGNALED(status);
        Launch();
        EXPECT_EQ(Read(coins), 900);
        // Whichever copy the next damage comes to, the backups still hold the coins.
        Write(coins, Damaged(coins, 900));
        Launch();
        EXPECT_EQ(Read(coins), 900);
    }
}

}  // namespace
}  // namespace Zorvan3D::Zorvan3D_GameUtils
