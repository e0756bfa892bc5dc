// The save attacked as a hostile world would: games killed at random moments, some of them in the middle of recovering
// a damaged save, saves damaged or misplaced in every way that a disk or a person can, and single bytes flipped inside
// the game's protected balances. SAVE_ATTACK_ROUNDS says how many rounds of each; the default keeps the suite quick,
// and a longer run by hand gives firmer figures.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "core/save/protected_int.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/database.h"
#include "engine/platform/installation.h"
#include "engine/platform/preference_store.h"
#include "support/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test multiplies this by its own factor: the default of 5 gives 50 kills, 50 damaged saves
// and 300 flipped bytes.
int Rounds() {
    const char* rounds = std::getenv("SAVE_ATTACK_ROUNDS");
    return rounds ? std::atoi(rounds) : 5;
}

// Holds what the three tests share: a child process that commits payments until it is killed, and
// ways to read the folder without opening a store, which would itself recover or back up the save.
class SaveAttack : public testing::Test {
protected:
    // Pays for ever, and tells the pipe of each payment once it is committed.
    [[noreturn]] void PayForEver(int pipe) {
        PreferenceStore store(folder);
        for (int paid = store.GetInt("paid") + 1;; ++paid) {
            store.SetInt("paid", paid);
            store.SetText("received", std::to_string(paid));
            store.Commit();
            // Written only after the commit, so a number in the pipe is a promise that the save
            // must keep. A kill between the two leaves a committed payment untold, never the
            // reverse.
            if (write(pipe, &paid, sizeof paid) != sizeof paid) _exit(1);
            if (paid % 50 == 0) store.Checkpoint();
        }
    }

    // Starts a game, kills it that many microseconds later, and gives the last payment that it had committed.
    int KillAfter(int microseconds) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            PayForEver(ends[1]);
        }
        // The parent must close its writing end, or the reading loop below would wait for ever
        // instead of seeing the end of the data once the child is dead.
        close(ends[1]);
        usleep(microseconds);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        int committed = 0;
        // The numbers stay in the pipe after the child's death. The last one read is the newest,
        // and 0 means that no commit was reported.
        for (int paid = 0; read(ends[0], &paid, sizeof paid) == sizeof paid;) committed = paid;
        close(ends[0]);
        return committed;
    }

    // Asks the database directly and gives 0 when there is no backup or no payment in it.
    int BackedUpPayment() const {
        if (!fs::is_regular_file(backup)) return 0;
        const auto rows = Database(backup).Run("SELECT value FROM preferences WHERE key = 'paid'");
        return rows.empty() ? 0 : std::get<int>(rows[0][0]);
    }

    // Whether a file with those contents has been set aside, whichever folder it went to.
    bool IsSetAside(const std::string& contents) const {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const bool isAside = fs::relative(entry.path(), folder).string().starts_with("damaged-");
            if (isAside && entry.is_regular_file() && ReadFile(entry.path()) == contents) return true;
        }
        return false;
    }

    TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    const fs::path save = folder / "save.db";
    const fs::path backup = folder / "save.backup.db";
    LogCapture log;
    RandomStream random{7};
};

TEST_F(SaveAttack, AGameKilledAtAnyMomentLosesNothingThatItCommitted) {
    int kills = 0;
    int killedWhileRecovering = 0;
    int committed = 0;
    for (int round = 0; round < 10 * Rounds(); ++round) {
        SCOPED_TRACE(Format("round {}", round));
        // Now and then the save is found damaged, and the kill comes early, in the middle of the recovery.
        const bool isDamaged = round % 5 == 4;
        if (isDamaged) {
            // Overwriting the save destroys its newest payments, so from here on only what the
            // backup holds can be demanded. It has to be read before the child starts and changes
            // the backups.
            committed = BackedUpPayment();
            WriteFile(save, "damaged");
        }
        const int payment = KillAfter(isDamaged ? random.Range(0, 4'000) : random.Range(0, 30'000));
        ++kills;
        if (isDamaged && payment == 0) ++killedWhileRecovering;
        // A child killed during its recovery reports 0, which must not lower what the backup had
        // promised.
        committed = std::max(committed, payment);

        const PreferenceStore store(folder);
        // The save may be ahead of the pipe by a commit that was never reported, hence at least
        // and not equal.
        ASSERT_GE(store.GetInt("paid"), committed);
        ASSERT_EQ(store.GetText("received", "0"), std::to_string(store.GetInt("paid")));
        ASSERT_TRUE(!isDamaged || IsSetAside("damaged"));
        // What has been read once must never be lost later, so it becomes the least that the next
        // round accepts.
        committed = store.GetInt("paid");
        log.TakeWarnings();
    }
    std::printf(
        "%d kills, %d of them before the first commit of a launch that recovered a damaged save; no committed payment "
        "lost\n",
        kills, killedWhileRecovering);
}

TEST_F(SaveAttack, EveryDamagedOrMisplacedSaveIsSetAsideAndTheBackupTakesItsPlace) {
    struct Damage {
        const char* name;
        bool isBackupDamagedToo = false;
    };
    const Damage damages[] = {{"junk"},       {"empty"},       {"truncated"}, {"scribbled page"},
                              {"header"},     {"missing"},     {"folder"},    {"missing beside its log"},
                              {"junk", true}, {"folder", true}};
    int cases = 0;
    for (int round = 0; round < Rounds(); ++round) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(
                Format("{}{}, round {}", damage.name, damage.isBackupDamagedToo ? " with its backup" : "", round));
            fs::remove_all(folder);
            // The second launch backs up the first, which leaves 20 in the save and 10 in the
            // backup.
            for (const int paid : {10, 20}) {
                PreferenceStore store(folder);
                store.SetInt("paid", paid);
                store.Commit();
                store.Checkpoint();
            }
            const std::string sound = ReadFile(save);
            const std::string name = damage.name;
            std::string damaged;
            if (name == "junk") damaged = "junk";
            // At least one byte stays and at least one goes. For "empty" no branch applies, and
            // the text stays empty as it was made.
            if (name == "truncated") damaged = sound.substr(0, random.Range(1, static_cast<int>(sound.size())));
            if (name == "scribbled page" || name == "header") {
                damaged = sound;
                // The header is the first 100 bytes of an SQLite file, in page 0. The scribbled
                // page is drawn from page 1 on, so that the header stays sound and the damage has
                // to be found further in.
                const int page = name == "header" ? 0 : random.Range(1, static_cast<int>(sound.size() / 4'096));
                const int length = name == "header" ? 100 : 4'096;
                for (int at = 0; at < length; ++at)
                    damaged[page * 4'096 + at] = static_cast<char>(random.Range(0, 256));
            }
            // The save has to go first, because a folder cannot be made where a file of that name
            // stands.
            fs::remove(save);
            if (name == "folder") WriteFile(save / "note", "the player's");
            if (name == "missing beside its log") WriteFile(folder / "save.db-wal", "log");
            if (name != "folder" && !name.starts_with("missing")) WriteFile(save, damaged);
            if (damage.isBackupDamagedToo) WriteFile(backup, "damaged backup");

            const int expected = damage.isBackupDamagedToo ? 0 : 10;
            {
                // The inner block closes this store before the next one opens, and the second
                // opening shows that the recovery was written to disk.
                const PreferenceStore store(folder);
                EXPECT_EQ(store.GetInt("paid"), expected);
                EXPECT_NE(store.RecoveryNotice(), "");
            }
            EXPECT_EQ(PreferenceStore(folder).GetInt("paid"), expected);
            std::vector<std::string> kept;
            if (name == "folder") kept.push_back("the player's");
            if (name == "missing beside its log") kept.push_back("log");
            // A missing save leaves nothing to keep, and a folder is known by the note inside it,
            // so neither has damaged contents to look for.
            if (!name.starts_with("missing") && name != "folder") kept.push_back(damaged);
            if (damage.isBackupDamagedToo) kept.push_back("damaged backup");
            for (const std::string& contents : kept) EXPECT_TRUE(IsSetAside(contents)) << contents.size() << " bytes";
            log.TakeWarnings();
            ++cases;
        }
    }
    std::printf("%d damaged or misplaced saves, each set aside and recovered\n", cases);
}

TEST_F(SaveAttack, AByteFlippedInsideAProtectedBalanceNeverLeavesItLostWhileABackupHoldsIt) {
    using Zorvan3D::Zorvan3D_GameUtils::Int_DecodeBase64;
    using Zorvan3D::Zorvan3D_GameUtils::Int_EncodeBase64;
    // A profile's worth of balances, as the game stores them, over two launches so that the backup holds them.
    std::vector<std::pair<std::string, int>> balances{{"coin_currentcy", 50'000}, {"ruby_currentcy", 35}};
    for (int weapon = 0; weapon < 100; ++weapon) {
        balances.emplace_back(Format("weapon_upgrade_lv_{}_8f3a_41c2", weapon), weapon * 7 + 1);
    }
    // A flipped byte in a stored text leaves the database well formed, so the store needs this
    // check to tell a spoiled balance from a good one.
    const PreferenceStore::ValueCheck check = Zorvan3D::Zorvan3D_GameUtils::Int_ValueCheck();
    for (int launch = 0; launch < 2; ++launch) {
        PreferenceStore store(folder, check);
        for (const auto& [key, balance] : balances) store.SetText(key, Int_EncodeBase64(key, balance));
        store.Commit();
        store.Checkpoint();
    }
    // Each round flips its byte in a fresh copy of this folder, so no damage or recovery carries
    // over to the next.
    const TemporaryFolder sound;
    fs::copy(folder, sound.Path(), fs::copy_options::recursive);
    const std::string file = ReadFile(save);

    std::map<std::string, int> outcomes;
    for (int round = 0; round < 60 * Rounds(); ++round) {
        const auto& [key, balance] = balances[random.Range(0, static_cast<int>(balances.size()))];
        const std::string text = Int_EncodeBase64(key, balance);
        // Encoding the same key and balance again must give the same text, or it would not be
        // found in the file. The offset then picks one byte inside it.
        const std::size_t at = file.find(text) + random.Range(0, static_cast<int>(text.size()));
        std::string damaged = file;
        // Adding 1 to 255 and wrapping at 256 always changes the byte: 65 with a draw of 255
        // becomes 64.
        damaged[at] = static_cast<char>((damaged[at] + random.Range(1, 256)) % 256);
        fs::remove_all(folder);
        fs::copy(sound.Path(), folder, fs::copy_options::recursive);
        WriteFile(save, damaged);

        const PreferenceStore store(folder, check);
        const bool isRead = Int_DecodeBase64(key, store.GetText(key)) == balance;
        // The order of the questions matters: a lost balance counts as lost whatever the store
        // reported, and a recovery of the whole save comes before that of a single key.
        const std::string outcome = !isRead                           ? "lost while the backup held it"
                                    : !store.RecoveryNotice().empty() ? "set aside, and the backup taken"
                                    : store.DamagedValuesFound().restored.contains(key) ? "taken back from the backup"
                                                                                        : "read as before";
        ++outcomes[outcome];
        EXPECT_TRUE(isRead) << key << ", byte " << at;
        log.TakeWarnings();
    }
    for (const auto& [outcome, count] : outcomes)
        std::printf("%d bytes flipped in a balance: %s\n", count, outcome.c_str());
}

}  // namespace
}  // namespace engine
