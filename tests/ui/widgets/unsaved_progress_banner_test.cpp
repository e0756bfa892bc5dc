/*
 * Makes saving fail and then work again, and checks that the banner shows for just that long and
 * that the pending change is written afterwards.
 */
#include "ui/widgets/unsaved_progress_banner.h"

#include "engine/base/log.h"
#include "support/full_disk.h"
#include "support/world_test.h"

namespace Zorvan3D {
namespace {

class UnsavedProgressBannerTest : public WorldTest {
protected:
    // Member initialisers run before this body, so the banner has already been spawned when the
    // store is replaced.
    UnsavedProgressBannerTest() { mStore = engine::PreferenceStore(mFolder.Path() / "save"); }

    bool IsShown() const { return mBanner->FindChild("Canvas/Banner")->IsActiveInHierarchy(); }

    engine::LogCapture mLog;
    engine::Ref<engine::SceneObject> mBanner = Spawn("extends: managers/unsaved_progress");
};

TEST_F(UnsavedProgressBannerTest, ShowsWhileTheSaveCannotBeWrittenAndUntilItIs) {
    mStore.SetInt("coins", 1);
    RunFrames();
    EXPECT_FALSE(IsShown());
    {
        const FullDisk fullDisk;
        mStore.SetInt("coins", 2);
        RunFrames(2);
        EXPECT_TRUE(IsShown());
    }
    RunFrames(2);
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(mStore.HasUnsavedChanges());
    // ElementsAre with one matcher demands exactly one error, however many frames the failure
    // lasted.
    EXPECT_THAT(mLog.TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot write the save")));
}

}  // namespace
}  // namespace Zorvan3D
