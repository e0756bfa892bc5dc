/*
 * Starts the game through its loading screen under different service settings, and checks that it
 * comes online, keeps configured keys out of its log and reaches the tutorial when a service
 * fails. Each boot layers its settings, restarts and enters the loading scene; the results are
 * then read from the managers, the active scene and the captured log.
 */
#include "engine/base/log.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "services/remote/firebase_sdk_manager.h"
#include "support/profile_test.h"

using namespace engine;
using namespace Zorvan3D;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class ServicesAtLaunch : public ProfileTest {
protected:
    // The base set-up is skipped on purpose, since each test boots with its own settings.
    void SetUp() override {}

    // A launch through the real boot screen, with these settings over the shipped ones.
    void Boot(const std::string& settings = "{}") {
        // The shipped file goes first, so that the test's own settings win where both name a key.
        mSettings.OverlayFile(InstallationFolder() / "content/settings.yaml");
        mSettings.Overlay(settings, "settings");
        Restart();
        Enter("LoadingHomeScreen");
        RunSeconds(0.5f);
    }
};

TEST_F(ServicesAtLaunch, ComesOnlineAndLogsNoKey) {
    LogCapture log;
    // All three values share the word secret, so one substring check covers them. The capture
    // starts before the boot, so start-up lines are included.
    Boot("{adverts: {applicationId: secret-1, keyword: secret-2}, attribution: {developerKey: secret-3}}");
    EXPECT_TRUE(Zorvan3D_FirebaseSDKManager::Instance->HasLoaded());
    EXPECT_TRUE(Zorvan3D_AdsManager::Instance->IsTurnOnRewardAds(EndPoint::REVIVE));
    EXPECT_THAT(log.TakeInfos(), AllOf(testing::Contains("OnInitialized: PASS"), Each(Not(HasSubstr("secret")))));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(ServicesAtLaunch, CompletesWhicheverServiceFails) {
    const std::pair<std::string, std::string> cases[] = {
        {"backend: {dependencies: UnavailableOther}", "Could not resolve all Firebase dependencies"},
        {"backend: {fetch: Invalid}", "LastFetchFailureReason Invalid"},
        {"backend: {fetch: Throttled}", "LastFetchFailureReason throttled until"},
        {"backend: {fetch: Pending}", "Latest Fetch call still pending"},
        {"backend: {messaging: Faulted}", "encounted an error"},
        {"adverts: {outcome: FailToLoad}", "Rewarded ad failed to load"},
        {"store: {available: false}", "OnInitializeFailed InitializationFailureReason:"},
        {"attribution: {succeeds: false}", "didReceiveConversionDataWithError"},
        {"social: {succeeds: false}", ""},
        {"appUpdate: {answer: Error}", "appUpdateInfoOperation.Error"},
    };
    for (const auto& [settings, message] : cases) {
        // A fresh capture for each case keeps a message from an earlier boot from matching.
        LogCapture log;
        Boot(settings);
        // Fifty frames of 0.1 seconds give the boot five seconds to get past the failed service.
        RunFrames(50, 0.1f);
        EXPECT_EQ(ActiveSceneName(), "TutorialGameplay_Attack") << settings;
        // Services report failure at different log levels, so the three are searched as one text.
        const std::string all =
            Join(log.TakeInfos(), "\n") + Join(log.TakeWarnings(), "\n") + Join(log.TakeErrors(), "\n");
        EXPECT_THAT(all, HasSubstr(message)) << settings;
    }
}

}  // namespace
