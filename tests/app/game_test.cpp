/*
 * Runs Game inside the test process, on a temporary folder and a simulated device. A relaunch is a
 * second Game built from the same options after the first is gone. Results are then read from the
 * store, the database files, the log or the failure thrown.
 */
#include "app/game.h"

#include <gmock/gmock.h>

#include "core/save/protected_int.h"
#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/platform/database.h"
#include "engine/platform/installation.h"
#include "engine/scene/scene.h"
#include "support/files.h"
#include "support/full_disk.h"

namespace Zorvan3D {
namespace {

// Pays in every frame, and breaks down in its second before it has received anything.
class FaultyShopper : public engine::Component {
    // The first frame writes 1 to both keys. The second writes 2 to "paid" and fails before
    // "received", so a save of that frame would show as 2 against 1.
    void OnFrame() override {
        engine::CurrentStore().SetInt("paid", ++mPurchases);
        if (mPurchases == 2) mShop->SetActive(false);
        engine::CurrentStore().SetInt("received", mPurchases);
    }

    // Nothing assigns it, so its use in the second frame is what fails.
    engine::Ref<engine::SceneObject> mShop;
    int mPurchases = 0;
};

class GameTest : public testing::Test {
protected:
    GameTest() { WriteFile(options.contentFolder / "scenes/LoadingHomeScreen.yaml", "children: {}"); }

    engine::TemporaryFolder folder;
    Options options{.saveFolder = folder.Path() / "save", .contentFolder = folder.Path() / "content"};
    engine::SimulatedDevice device;
};

TEST_F(GameTest, AFailedFrameNamesItsObjectAndSavesNothing) {
    // The game lives inside the lambda, so the failure destroys it on the way out, before the last
    // line opens a store on the same folder.
    const auto play = [&] {
        Game game(options, device);
        game.World().RunFrame(0.f);
        engine::NewObject("Shopper")->AddComponent<FaultyShopper>();
        for (int frame = 0; frame < 3; ++frame) game.World().RunFrame(0.1f);
    };
    EXPECT_THAT(play, testing::ThrowsMessage<engine::Failure>(testing::HasSubstr("Shopper")));
    EXPECT_EQ(engine::PreferenceStore(options.saveFolder).All(), (engine::PreferenceMap{{"paid", 1}, {"received", 1}}));
}

TEST_F(GameTest, ClosingWithUnsavedProgressIsAFailure) {
    Game game(options, device);
    game.Store().SetInt("coins", 1);
    // Declared after the game and so destroyed before it: the disk has room again when the game's
    // destructor runs.
    const FullDisk fullDisk;
    EXPECT_THROW(game.Close(), engine::Failure);
}

TEST_F(GameTest, ADamagedValueIsTakenBackFromTheBackupThatHoldsIt) {
    const std::string coins = Zorvan3D_GameUtils::Int_EncodeBase64("coin_currentcy", 750);
    // The second launch finds the value already saved, which gives a backup that holds it.
    for (int launch = 0; launch < 2; ++launch) {
        Game game(options, device);
        game.Store().SetText("coin_currentcy", coins);
        game.Close();
    }
    std::string damaged = coins;
    // Flipping the lowest bit is sure to change the character, as 'Q' becomes 'P'. Written through
    // SQL, the change leaves the database itself sound, so only the value's own check can notice
    // it.
    damaged[5] ^= 1;
    // The temporary database closes at the end of this statement, before the game opens the same
    // file.
    engine::Database(options.saveFolder / "save.db")
        .Run("UPDATE preferences SET value = ? WHERE key = 'coin_currentcy'", {damaged});

    engine::LogCapture log;
    {
        Game game(options, device);
        EXPECT_EQ(game.Store().GetText("coin_currentcy"), coins);
        game.Close();
    }
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("taken back from a backup: coin_currentcy;")));
    // The query has no condition, so the comparison also shows that the backup holds this one row
    // and nothing else.
    const auto backup = engine::Database(options.saveFolder / "save.backup.db").Run("SELECT value FROM preferences");
    EXPECT_EQ(backup, (std::vector<engine::Database::Row>{{coins}}));
}

TEST_F(GameTest, TheUsersSettingsWinOverTheShippedOnes) {
    WriteFile(options.contentFolder / "settings.yaml", "network: {reachable: true}");
    WriteFile(options.saveFolder / "settings.yaml", "network: {reachable: false}");
    const Game game(options, device);
    EXPECT_FALSE(device.IsReachable());
}

// The proof that every scene is sound is kept between launches, and must not outlive a change to any file.
TEST_F(GameTest, ASceneChangedSinceTheLastLaunchIsCheckedAgain) {
    const std::filesystem::path cache = folder.Path() / "cache";
    const char* before = std::getenv("XDG_CACHE_HOME");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards `before` only tells
    // whether the variable was set.
    const std::string kept = before ? before : "";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::filesystem::path extra = options.contentFolder / "scenes/Extra.yaml";
    WriteFile(extra, "children: {}");
    // These launches pass with the sound scene and leave the proof in the cache, so the failure
    // below shows that the proof was not relied on after the change.
    for (int launch = 0; launch < 2; ++launch) Game(options, device).Close();
    EXPECT_TRUE(std::filesystem::exists(cache / "zorvan3d/checked-content"));

    WriteFile(extra, "children:\n  Lamp:\n    NoSuchClass: {}");
    EXPECT_THAT([&] { Game(options, device); },
                testing::ThrowsMessage<engine::Failure>(testing::HasSubstr("Extra.yaml:3: ")));
    // The environment belongs to the whole process, so later tests would otherwise use this test's
    // deleted folder as their cache.
    before ? setenv("XDG_CACHE_HOME", kept.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace Zorvan3D
