/*
 * Checks that committed preferences survive kills, damaged files, misplaced folders and a full
 * disk. Most tests write a save through one PreferenceStore, spoil the files in the folder, and
 * open another store, since opening is when the store recovers a damaged save and backs up a sound
 * one. Stores on the same folder are therefore opened one after another, and each opening may
 * change the files that the next one finds. Kills happen in forked children, so that the parent
 * can look at what was left behind.
 */
#include "engine/platform/preference_store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/platform/database.h"
#include "engine/platform/installation.h"
#include "engine/platform/save_file.h"
#include "support/files.h"
#include "support/full_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PreferenceStoreTest : public testing::Test {
protected:
    // Opening the store backs up the save of the call before, so calls with 10 and then 20 leave
    // 20 in the save and 10 in the backup. The checkpoint moves the write-ahead log into save.db,
    // which then holds the coins by itself and can be copied as one file.
    void SaveCoins(int coins) {
        PreferenceStore store(folder);
        store.SetInt("coins", coins);
        store.Commit();
        store.Checkpoint();
    }

    // Leaves a save of 20 coins, and a backup of 10.
    void SaveTwiceAfresh() {
        fs::remove_all(folder);
        SaveCoins(10);
        SaveCoins(20);
    }

    // Root may write anywhere, so it becomes another user first.
    [[noreturn]] void OpenAsAnOrdinaryUser() {
        constexpr uid_t NOBODY = 65534;
        // The exit code tells the parent what happened: 2 when the user could not be changed, 1
        // when the store refused to open, 0 when it opened.
        if (geteuid() == 0 && seteuid(NOBODY) != 0) _exit(2);
        try {
            PreferenceStore store(folder);
        } catch (const Failure& failure) {
            LogError(failure.what());
            _exit(1);
        }
        _exit(0);
    }

    [[noreturn]] void WritePairsForEver() {
        PreferenceStore store(folder);
        // Counts on from the stored number, so that it only grows from one child to the next. Both
        // keys are set before a single commit, and the checkpoint after every 50th lets a kill
        // fall inside one of those too.
        for (int count = store.GetInt("paid") + 1;; ++count) {
            store.SetInt("paid", count);
            store.SetText("received", std::to_string(count));
            store.Commit();
            if (count % 50 == 0) store.Checkpoint();
        }
    }

    // Opens the save in a child that is killed just before the change of that number, and tells whether it got there.
    bool OpenAndKillBeforeChange(int change) {
        const pid_t child = fork();
        if (child == 0) {
            int changes = 0;
            // Set after the fork, so the hook exists in the child alone and the parent's own
            // stores are never killed. Changes are counted from 0: a change of 0 kills before the
            // first one.
            SaveFile::BeforeEachChange = [&] {
                if (changes++ == change) raise(SIGKILL);
            };
            const PreferenceStore store(folder);
            // Leaves without running destructors, so closing the store adds no changes to the
            // count, and the fixture's temporary folder stays for the parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "status " << status;
        // False means that the opening made no more changes than that number and ran to its end,
        // which is how the callers' loops know that they have tried every step.
        return WIFSIGNALED(status);
    }

    // Every file under the folder, by its path inside it, but the lock.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string name = fs::relative(entry.path(), folder).string();
            if (entry.is_regular_file() && name != "save.lock") files[name] = ReadFile(entry.path());
        }
        return files;
    }

    // Whether a file with those contents has been set aside, whichever folder it went to.
    bool IsSetAside(const std::string& contents) const {
        const auto files = Files();
        return std::any_of(files.begin(), files.end(), [&](const auto& file) {
            return file.first.starts_with("damaged-") && file.second == contents;
        });
    }

    // The order matters: members are initialised as declared, and the save's path is built from
    // the folder's, which comes from the temporary folder.
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    const fs::path save = folder / "save.db";
    LogCapture log;
};

TEST_F(PreferenceStoreTest, KeepsKindsApartAndOnlyWhatWasCommitted) {
    // The length is given because the text holds a zero byte: without it the string would stop
    // after 27 characters and lose the zero and both dashes. The quote at the start would end an
    // SQL literal if the text were pasted into a statement.
    const std::string awkward("'); DROP TABLE preferences;\0--", 30);
    {
        PreferenceStore store(folder);
        store.SetText("number", "was a text");
        store.SetInt("number", -7);
        store.SetText("digits", "007");
        store.SetText("empty", "");
        store.SetText(awkward, awkward);
        store.SetInt("deleted", 1);
        store.Commit();
        // Deleted only after a commit, so that the deletion has to remove a stored row and not
        // just a pending change.
        store.Delete("deleted");
        store.Commit();
        store.SetInt("unfinished", 1);
    }
    const PreferenceStore store(folder);
    EXPECT_EQ(store.All(), (PreferenceMap{{"number", -7}, {"digits", "007"}, {"empty", ""}, {awkward, awkward}}));
    // The text 007 is not converted: asking for a number gives the default of 5, not 7.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetText("number", "default"), "default");
    EXPECT_EQ(store.GetText("empty", "default"), "");
}

TEST_F(PreferenceStoreTest, AKilledGameLeavesBothKeysOfAPairOrNeither) {
    RandomStream random;
    int paid = 0;
    // Goes past 30 rounds if no child has managed a commit yet, since otherwise the checks would
    // have compared only defaults.
    for (int round = 0; round < 30 || paid == 0; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) WritePairsForEver();
        // The longest wait grows by a millisecond a round, from 1 to 30 in the first 30 rounds, so
        // kills fall during the opening as well as far into the writing.
        usleep(random.Range(0, 1'000 * (round + 1)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        const PreferenceStore store(folder);
        ASSERT_EQ(store.RecoveryNotice(), "");
        ASSERT_GE(store.GetInt("paid"), paid);
        paid = store.GetInt("paid");
        ASSERT_EQ(store.GetText("received", "0"), std::to_string(paid));
    }
}

TEST_F(PreferenceStoreTest, ADamagedSaveIsSetAsideAndTheBackupUsed) {
    SaveCoins(10);
    SaveCoins(20);
    const std::string sound = ReadFile(save);
    const std::string scribbled = sound.substr(0, 4'096) + std::string(sound.size() - 4'096, 'x');
    int number = 0;
    // Four kinds of damage: cut off in the second page, a sound first page followed by rubbish, no
    // database at all, and an empty file, which SQLite by itself would accept as a new database.
    // The same backup has to serve all four recoveries.
    for (const std::string& damaged : {sound.substr(0, 5'000), scribbled, std::string("junk"), std::string()}) {
        WriteFile(save, damaged);
        const PreferenceStore store(folder);
        const fs::path aside = folder / Format("damaged-{}", ++number);
        EXPECT_EQ(store.GetInt("coins"), 10) << number;
        EXPECT_EQ(ReadFile(aside / "save.db"), damaged);
        EXPECT_TRUE(fs::exists(aside / "save.db-wal")) << number;
        EXPECT_THAT(store.RecoveryNotice(), HasSubstr(aside.string()));
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(store.RecoveryNotice()));
    }
}

TEST_F(PreferenceStoreTest, TheBackupHoldsWhatWasNeverCheckpointed) {
    {
        PreferenceStore store(folder);
        store.SetInt("coins", 10);
        store.Commit();
    }
    // This opening makes the backup, while the 10 coins may still be only in the write-ahead log.
    // Copying save.db alone would miss them.
    SaveCoins(20);
    WriteFile(save, "junk");
    EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), 10);
}

TEST_F(PreferenceStoreTest, WithTheBackupDamagedTooBothAreSetAsideAndTheGameStartsAnew) {
    WriteFile(save, "junk save");
    WriteFile(folder / "save.backup.db", "junk backup");
    EXPECT_THAT(PreferenceStore(folder).RecoveryNotice(), HasSubstr("starts anew"));
    SaveCoins(5);
    EXPECT_EQ(ReadFile(folder / "damaged-1/save.db"), "junk save");
    EXPECT_EQ(ReadFile(folder / "damaged-1/save.backup.db"), "junk backup");
}

TEST_F(PreferenceStoreTest, AKillAtAnyStepOfARecoveryLosesNothing) {
    SaveTwiceAfresh();
    const std::string sound = ReadFile(save);
    const std::string backup = ReadFile(folder / "save.backup.db");
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        int coins;
    };
    const Case cases[] = {
        {"damaged",
         {{"save.db", "junk"}, {"save.db-wal", "log"}, {"save.db-shm", "index"}, {"save.backup.db", backup}},
         10},
        {"missing", {{"save.db-wal", "log"}, {"save.backup.db", backup}}, 10},
        {"both damaged", {{"save.db", "junk"}, {"save.backup.db", "junk backup"}}, 0},
        {"backup damaged", {{"save.db", sound}, {"save.backup.db", "junk backup"}}, 20},
        // A backup of a sound save, cut short before it took its name, and the save damaged since.
        {"damaged, with a finished draft", {{"save.db", "junk"}, {"save.draft.db", sound}}, 20},
    };
    for (const Case& test : cases) {
        bool wasKilled = true;
        // Rebuilds the folder and kills one change later each time. The last pass is the one in
        // which the child finishes unharmed.
        for (int change = 0; wasKilled; ++change) {
            SCOPED_TRACE(Format("{}, killed before change {}", test.name, change));
            fs::remove_all(folder);
            for (const auto& [name, content] : test.files) WriteFile(folder / name, content);
            // SQLite remakes the shared-memory index of a save whenever it looks at one.
            std::vector<std::string> kept;
            for (const auto& [name, content] : test.files) {
                // Sound contents may be put to use as the save or the backup, so only the spoiled
                // ones have to turn up in a damaged folder.
                if (content != sound && content != backup && !name.ends_with("-shm")) kept.push_back(content);
            }

            wasKilled = OpenAndKillBeforeChange(change);
            // The first opening finishes whatever the kill interrupted; the second shows that the
            // result was stored and that opening again does not undo it.
            EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), test.coins);
            EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), test.coins);
            for (const std::string& content : kept) EXPECT_TRUE(IsSetAside(content)) << content;
            // The backup still holds what it held.
            WriteFile(save, "junk");
            EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), test.coins);
        }
    }
}

TEST_F(PreferenceStoreTest, AnEmptySaveIsNotBackedUpOverABackupThatHoldsProgress) {
    SaveTwiceAfresh();
    fs::remove(save);
    // A valid save without any rows, so nothing here counts as damage, yet a backup of it would
    // replace the 10 coins.
    Database(save).Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), 0);
    WriteFile(save, "junk");
    EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), 10);
}

TEST_F(PreferenceStoreTest, ANewPlayersSaveBesideALongerOneIsNotBackedUpOverItOnAnyLaunch) {
    fs::remove_all(folder);
    for (int launch = 0; launch < 2; ++launch) {
        PreferenceStore store(folder);
        for (int item = 0; item < 20; ++item) store.SetInt(Format("item_{}", item), launch);
        store.Commit();
    }
    fs::remove(save);
    Database(save).Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
    // The new player plays on, and gains a little at each launch.
    for (int launch = 0; launch < 4; ++launch) {
        PreferenceStore store(folder);
        store.SetInt(Format("coins_{}", launch), 1);
        store.Commit();
    }
    WriteFile(save, "junk");
    // The backup dates from the start of the second launch, when every item was still 0. The
    // default of -1 tells that 0 from a missing key.
    EXPECT_EQ(PreferenceStore(folder).GetInt("item_19", -1), 0);
}

TEST_F(PreferenceStoreTest, KeepsTheBackupsOfThreeLaunchesAndAKilledBackupLosesNone) {
    const auto backedUp = [&] {
        std::vector<int> coins;
        for (const char* name : {"save.backup.db", "save.backup-2.db", "save.backup-3.db"}) {
            if (!fs::exists(folder / name)) continue;
            coins.push_back(std::get<int>(Database(folder / name).Run("SELECT value FROM preferences")[0][0]));
        }
        return coins;
    };
    // Each launch backs up what the one before it saved.
    for (int launch = 1; launch <= 5; ++launch) SaveCoins(launch);
    // Newest first. The fifth launch backed up 4, the first had nothing to back up, and the backup
    // of 1 has dropped off the end.
    EXPECT_EQ(backedUp(), (std::vector<int>{4, 3, 2}));

    const TemporaryFolder pristine;
    const fs::path before = pristine.Path() / "save";
    fs::copy(folder, before, fs::copy_options::recursive);
    bool wasKilled = true;
    for (int change = 0; wasKilled; ++change) {
        SCOPED_TRACE(Format("killed before change {}", change));
        fs::remove_all(folder);
        fs::copy(before, folder, fs::copy_options::recursive);
        wasKilled = OpenAndKillBeforeChange(change);
        EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), 5);
        // A killed launch and the one after it make one backup of 5 between them. A child that
        // finishes has made its own, so the next launch adds a second 5 and pushes out the 3.
        const std::vector<int> expected = wasKilled ? std::vector<int>{5, 4, 3} : std::vector<int>{5, 5, 4};
        EXPECT_EQ(backedUp(), expected);
    }
}

TEST_F(PreferenceStoreTest, AWriteAheadLogPutBesideTheSaveIsNamedAndTheBackupBeforeItKept) {
    // Another player's save, whose last commit is still in its log.
    const TemporaryFolder elsewhere;
    {
        PreferenceStore store(elsewhere.Path());
        store.SetInt("coins", 999);
        store.Commit();
        for (const char* name : {"save.db-wal", "save.db-shm"}) {
            // Copied while the store is open, because by default SQLite folds the log into the
            // database and deletes it when the last connection closes.
            fs::copy_file(elsewhere.Path() / name, elsewhere.Path() / (std::string(name) + ".copy"));
        }
    }
    for (const char* name : {"save.db-wal", "save.db-shm"}) {
        SCOPED_TRACE(name);
        SaveTwiceAfresh();
        fs::copy_file(elsewhere.Path() / (std::string(name) + ".copy"), folder / name,
                      fs::copy_options::overwrite_existing);
        const bool isLog = name == std::string("save.db-wal");
        // SQLite replays the foreign log into the save, which gives 999. A foreign index without
        // its log changes nothing, so the 20 coins stay and no warning is due.
        EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), isLog ? 999 : 20);
        const auto warnings = log.TakeWarnings();
        EXPECT_EQ(warnings.size(), isLog ? 1 : 0);
        if (isLog) {
            EXPECT_THAT(warnings[0], HasSubstr("write-ahead log held"));
        }
        // The launch after it still finds the backup that held what came before.
        PreferenceStore(folder).GetInt("coins");
        std::vector<int> backedUp;
        for (const char* backup : {"save.backup.db", "save.backup-2.db", "save.backup-3.db"}) {
            if (!fs::exists(folder / backup)) continue;
            backedUp.push_back(std::get<int>(Database(folder / backup).Run("SELECT value FROM preferences")[0][0]));
        }
        EXPECT_THAT(backedUp, testing::Contains(10));
    }
}

TEST_F(PreferenceStoreTest, AValueOfAKindOrSizeThatTheStoreNeverWritesMarksTheSaveDamaged) {
    // A fraction, a null, a blob and 2 to the 32nd, which does not fit an int. SQLite accepts them
    // all and the file stays intact, so only a check of the values themselves can find them.
    for (const char* value : {"1.5", "NULL", "x'00'", "4294967296"}) {
        SCOPED_TRACE(value);
        SaveTwiceAfresh();
        Database(save).Run(Format("UPDATE preferences SET value = {} WHERE key = 'coins'", value).c_str());
        const PreferenceStore store(folder);
        EXPECT_EQ(store.GetInt("coins"), 10);
        EXPECT_THAT(store.RecoveryNotice(), HasSubstr("damaged"));
    }
}

TEST_F(PreferenceStoreTest, AFolderInPlaceOfASaveFileIsSetAside) {
    for (const char* name : {"save.db", "save.backup.db", "save.draft.db", "save.db-wal", "save.db-shm"}) {
        SCOPED_TRACE(name);
        SaveTwiceAfresh();
        fs::remove(folder / name);
        WriteFile(folder / name / "note", "the player's");

        // Only a folder in place of the save itself costs the newest coins; the other files can be
        // replaced without touching the 20.
        EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), name == std::string("save.db") ? 10 : 20);
        EXPECT_TRUE(IsSetAside("the player's"));
    }
}

TEST_F(PreferenceStoreTest, AFolderInPlaceOfTheLockIsNamed) {
    SaveTwiceAfresh();
    fs::remove(folder / "save.lock");
    fs::create_directory(folder / "save.lock");
    // Unlike the other names, the lock is not set aside: opening fails with a message that gives
    // its path.
    EXPECT_THAT([&] { const PreferenceStore store(folder); },
                testing::ThrowsMessage<Failure>(HasSubstr("save.lock: Is a directory")));
}

TEST_F(PreferenceStoreTest, AFullDiskIsReportedOnceAndDropsNothing) {
    {
        PreferenceStore store(folder);
        {
            const FullDisk fullDisk;
            store.SetInt("paid", 1);
            store.Commit();
            store.SetInt("received", 2);
            store.Commit();
        }
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot write the save")));
        EXPECT_TRUE(store.HasUnsavedChanges());
        // With the disk free again, one commit has to write the changes of both failed ones.
        store.Commit();
        EXPECT_FALSE(store.HasUnsavedChanges());
    }
    EXPECT_EQ(PreferenceStore(folder).All(), (PreferenceMap{{"paid", 1}, {"received", 2}}));
}

TEST_F(PreferenceStoreTest, AReadOnlySaveIsRefusedAndNotTakenForDamaged) {
    SaveCoins(10);
    fs::permissions(folder, fs::perms::all);
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms::all);
    // Only the save is read-only. The folder and the files beside it stay open to everyone, so
    // that the refusal can come from nothing else.
    fs::permissions(save, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EXIT(OpenAsAnOrdinaryUser(), testing::ExitedWithCode(1), "save.db: attempt to write a readonly database");

    fs::permissions(save, fs::perms::all);
    EXPECT_EQ(PreferenceStore(folder).GetInt("coins"), 10);
    // No warning means that the refused opening had set nothing aside.
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

}  // namespace
}  // namespace engine
