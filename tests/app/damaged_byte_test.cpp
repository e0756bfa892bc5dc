// One byte of a save damaged at random, as a failing disk does it. SQLite's own check sees most such damage; what it
// misses inside a protected value, the value's check sees, and the value comes back from the backup. SAVE_ATTACK_ROUNDS
// says how many bytes to try.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "core/save/protected_int.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/database.h"
#include "engine/platform/installation.h"
#include "support/files.h"

namespace Zorvan3D {
namespace {

namespace fs = std::filesystem;
using Zorvan3D_GameUtils::Int_DecodeBase64;
using Zorvan3D_GameUtils::Int_EncodeBase64;

// A profile's worth of protected values, which fill a few pages of the file.
std::vector<std::pair<std::string, int>> Balances() {
    // With the weapons this makes 152 values. Levels run from 1 for weapon 0 to 1044 for weapon
    // 149, so no two weapons share one and a mix-up would show.
    std::vector<std::pair<std::string, int>> balances{{"coin_currentcy", 750}, {"ruby_currentcy", 35}};
    for (int weapon = 0; weapon < 150; ++weapon) {
        balances.emplace_back(engine::Format("weapon_upgrade_lv_{}_8f3a_41c2", weapon), weapon * 7 + 1);
    }
    return balances;
}

class DamagedByte : public testing::Test {
protected:
    // The game refuses to start without this scene, and an empty one is enough.
    DamagedByte() { WriteFile(options.contentFolder / "scenes/LoadingHomeScreen.yaml", "children: {}"); }

    // True only if each balance is present, is text and decodes under its own key to the expected
    // number. Keys beyond the balances are ignored.
    bool HoldsTheBalances(const engine::PreferenceMap& values) const {
        for (const auto& [key, balance] : mBalances) {
            const auto found = values.find(key);
            if (found == values.end() || !std::holds_alternative<std::string>(found->second)) return false;
            if (Int_DecodeBase64(key, std::get<std::string>(found->second)) != balance) return false;
        }
        return true;
    }

    // Reads the backup file directly, not through the game's store, so the test sees what is on
    // disk.
    engine::PreferenceMap Backup() const {
        engine::PreferenceMap values;
        for (auto& row : engine::Database(save / "save.backup.db").Run("SELECT key, value FROM preferences")) {
            values[std::get<std::string>(row[0])] = row[1];
        }
        return values;
    }

    // Declared first because `save` and `options` are built from its path, and members are
    // initialised in order of declaration.
    engine::TemporaryFolder folder;
    const fs::path save = folder.Path() / "save";
    Options options{.saveFolder = save, .contentFolder = folder.Path() / "content"};
    engine::SimulatedDevice device;
    const std::vector<std::pair<std::string, int>> mBalances = Balances();
};

TEST_F(DamagedByte, IsSetAsideOrTakenBackFromTheBackupThatHoldsTheBalances) {
    // The second launch starts with the balances already saved, so that there is a backup that
    // holds them before any damage is done.
    for (int launch = 0; launch < 2; ++launch) {
        Game game(options, device);
        for (const auto& [key, balance] : mBalances) game.Store().SetText(key, Int_EncodeBase64(key, balance));
        game.Close();
    }
    const fs::path sound = folder.Path() / "sound";
    fs::copy(save, sound);
    const std::string file = ReadFile(sound / "save.db");

    const char* rounds = std::getenv("SAVE_ATTACK_ROUNDS");
    // A setting of 10 tries 400 bytes, and with none it is 200. Text that is not a number counts
    // as 0, and then no byte is tried.
    const int bytes = rounds ? 40 * std::atoi(rounds) : 200;
    std::map<std::string, int> outcomes;
    // The fixed seed makes each run damage the same places, so a failure can be repeated.
    engine::RandomStream random(3);
    for (int round = 0; round < bytes; ++round) {
        std::string damaged = file;
        const int at = random.Range(0, static_cast<int>(file.size()));
        damaged[at] = static_cast<char>(random.Range(0, 256));
        // The random character can equal the one already there, which damages nothing. Such a
        // round is not counted, so the printed totals can add up to less than `bytes`.
        if (damaged == file) continue;
        // Clears all that the last round left, its log and set-aside files included. The copy
        // would also fail on a file that already exists.
        fs::remove_all(save);
        fs::copy(sound, save);
        WriteFile(save / "save.db", damaged);

        engine::LogCapture log;
        Game game(options, device);
        const std::string notice = game.Store().RecoveryNotice();
        log.TakeWarnings();
        const bool isTakenBack = !game.Store().DamagedValuesFound().restored.empty();
        // Loss is tested first, so a recovery that was reported but did not bring the balances
        // back still counts as lost.
        const std::string outcome = !HoldsTheBalances(game.Store().All()) ? "lost"
                                    : !notice.empty()                     ? "set aside, and the backup taken"
                                    : isTakenBack ? "a value failed its check, and was taken back from the backup"
                                                  : "no balance touched";
        ++outcomes[outcome];
        // Checked after the launch, which must not have carried the damage over into the backup.
        EXPECT_TRUE(HoldsTheBalances(Backup())) << "byte " << at;
        EXPECT_NE(outcome, "lost") << "byte " << at;
        game.Close();
    }
    for (const auto& [outcome, count] : outcomes) std::printf("%d damaged bytes: %s\n", count, outcome.c_str());
}

}  // namespace
}  // namespace Zorvan3D
