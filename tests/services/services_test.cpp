#include "core/config/economy/iap_package_configurations.h"
#include "engine/base/text.h"
#include "engine/online/stand_ins/service_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "services/purchases/iap_manager.h"
#include "services/remote/firebase_sdk_manager.h"
#include "support/files.h"
#include "support/profile_test.h"

using namespace Zorvan3D;

namespace {

class Services : public ProfileTest {
protected:
    static constexpr float ADVERT = 3.2f;  // seconds, with a few frames to spare

    void SetUp() override { Boot(); }

    // The settings are overlaid before the relaunch, so that the managers start under them. mOwner
    // is replaced here, and callbacks made later belong to the new one.
    void Boot(const std::string& settings = "adverts: {seconds: 3}") {
        WriteFile(mFolder.Path() / "settings.yaml", settings);
        mSettings.OverlayFile(mFolder.Path() / "settings.yaml");
        Relaunch();
        mOwner = Spawn("extends: managers/services");
        RunFrames(15);
    }

    // Needs a service screen to be up. A name that no button has presses nothing and reports
    // nothing, so it is the checks after a click that show whether it worked.
    void Click(const std::string& name) {
        for (const auto& button :
             engine::Find<engine::ServiceScreen>()->Object().GetComponentsInChildren<engine::Button>()) {
            if (button->Object().Name() == name) button->OnClick().Raise();
        }
        RunFrames(5);
    }

    // Returns with the request made but not answered. The callback holds a reference to `grants`,
    // which must outlive a purchase that is still open.
    void Buy(const std::string& package, int& grants) {
        const auto sold = mContent->LoadAsset<Zorvan3D_IAPPackageConfigurations>("shop/" + package);
        Zorvan3D_IAPManager::Instance->BuyProductID(sold->IAPPackage(), {mOwner, [&grants] { ++grants; }});
        RunFrames();
    }

    // The counts add up over the whole test. A skipped advert raises neither of them.
    void Watch() {
        Adverts().ShowRewardAds(EndPoint::REVIVE, {mOwner, [this] { ++mPaid; }}, {mOwner, [this] { ++mRefused; }});
        RunFrames();
    }

    // Looks for the screen before running on, since an advert closes by itself. The 3.2 seconds
    // then clear it away before the next call.
    bool ShowsInterstitialAfter(double seconds) {
        mDevice.Advance(engine::TimeSpan::FromSeconds(seconds));
        Adverts().ShowInterstitialAds(EndPoint::END_OF_LEVEL_INTERSTITIAL);
        const bool isShown = IsCovered();
        RunSeconds(ADVERT);
        return isShown;
    }

    static bool IsCovered() { return static_cast<bool>(engine::Find<engine::ServiceScreen>()); }
    static Zorvan3D_AdsManager& Adverts() { return *Zorvan3D_AdsManager::Instance; }
    static Zorvan3D_FirebaseSDKManager& Remote() { return *Zorvan3D_FirebaseSDKManager::Instance; }

    engine::Ref<engine::SceneObject> mOwner;
    int mPaid = 0;
    int mRefused = 0;
};

// The good number beside the bad one shows that the rest of the record is still read; 45.9 is cut
// to 45, not rounded.
TEST_F(Services, UnusableRemoteNumbersKeepTheirDefaults) {
    for (const std::string bad : {"NaN", "inf", "1e30", "-5", "abc"}) {
        Author("remote_config.json",
               R"({"price_for_trial_super_weapon": "45.9", "price_ruby_for_first_revive": ")" + bad + "\"}");
        Boot();
        EXPECT_EQ(Remote().DataFromFirebaseRemoteConfig().priceForTrialSuperWeapon, 45);
        EXPECT_EQ(Remote().DataFromFirebaseRemoteConfig().priceRubyForFirstRevive, 30) << bad;
    }
}

// The file itself is valid JSON. What is broken is the text inside the string, which has to be
// parsed as a record of its own.
TEST_F(Services, AMalformedRecordStopsTheLoad) {
    for (const std::string key : {"ads_data", "iap_data"}) {
        Author("remote_config.json", "{\"" + key + R"(": "{[oops"})");
        Boot();
        EXPECT_FALSE(Remote().HasLoaded()) << key;
    }
}

TEST_F(Services, AConfigurationPastItsLimitIsRefusedAndALongOneIsRead) {
    // For a count of 2 this gives {"key_0": 0, "key_1": 1, "price_for_trial_super_weapon": 7}. The
    // known key comes last, so reading its 7 means getting past all the padding.
    const auto keys = [](int count) {
        std::string text = "{";
        for (int i = 0; i < count; ++i) text += engine::Format("\"key_{}\": {},", i, i);
        return text + R"("price_for_trial_super_weapon": 7})";
    };
    Author("remote_config.json", keys(40'000));
    Boot();
    EXPECT_EQ(Remote().DataFromFirebaseRemoteConfig().priceForTrialSuperWeapon, 7);
    Author("remote_config.json", keys(80'000));
    Boot();
    EXPECT_FALSE(Remote().HasLoaded());
}

// The wait after the skip would reveal a late payment, and the double wait after the second advert
// would reveal a second one.
TEST_F(Services, AnAdvertPaysOnceAndOnlyWhenSeenThrough) {
    Watch();
    Click("Skip");
    RunSeconds(ADVERT);
    EXPECT_EQ(mPaid, 0);
    Watch();
    RunSeconds(2 * ADVERT);
    EXPECT_EQ(mPaid, 1);
    EXPECT_EQ(mRefused, 0);
}

TEST_F(Services, ARewardWhoseOwnerHasGoneIsDropped) {
    mOwner = engine::NewObject("Popup");
    Watch();
    // Without an advert on screen, the zero below would prove nothing.
    ASSERT_TRUE(IsCovered());
    mOwner->Destroy();
    RunSeconds(ADVERT);
    EXPECT_EQ(mPaid, 0);
}

TEST_F(Services, AnAdvertThatDidNotLoadRunsTheFallback) {
    Boot("adverts: {outcome: FailToLoad}");
    Watch();
    EXPECT_EQ(mRefused, 1);
}

// The first check is refused even after 1000 seconds, because it only starts the count. The next,
// 1000 seconds on, shows an advert; one 10 seconds after that comes too soon.
TEST_F(Services, InterstitialsArePacedFromTheFirstCheckAndFromEachOneShown) {
    EXPECT_FALSE(ShowsInterstitialAfter(1000));
    EXPECT_TRUE(ShowsInterstitialAfter(1000));
    EXPECT_FALSE(ShowsInterstitialAfter(10));
    EXPECT_TRUE(ShowsInterstitialAfter(1000));
}

TEST_F(Services, OnlyAConfirmedPurchaseIsGranted) {
    int grants = 0;
    Buy("rubies_1", grants);
    Click("CancelPurchase");
    EXPECT_EQ(grants, 0);
    EXPECT_FALSE(Saved().IsPremiumUser());
    // The same package again, so a cancelled purchase must not block a later one.
    Buy("rubies_1", grants);
    Click("ConfirmPurchase");
    EXPECT_EQ(grants, 1);
    EXPECT_TRUE(Saved().IsPremiumUser());
}

TEST_F(Services, TheStoresSheetNamesWhatAPackageHoldsAsThePlayerReadsIt) {
    int grants = 0;
    Buy("bundle_starter", grants);
    // Stays empty if the sheet has no text called Product, which fails the comparison.
    std::string title;
    for (const auto& text : engine::Find<engine::ServiceScreen>()->Object().GetComponentsInChildren<engine::Text>()) {
        if (text->Object().Name() == "Product") title = text->GetText();
    }
    EXPECT_EQ(title, "300 Rubies + 6 000 Coins + 20 Hero Tokens");
    Click("CancelPurchase");
}

// The pass needs its screen to be granted, so its payment waits for the next purchase of it; a package of currencies
// alone is credited as the restarted store reports it, and a purchase of it then asks for a new payment.
TEST_F(Services, AnInterruptedPaymentGrantsItsOwnProductOnceAfterARestart) {
    int interrupted = 0;
    int rubies = 0;
    int other = 0;
    Boot("store: {purchase: Interrupt}");
    Buy("elite_pass", interrupted);
    Click("ConfirmPurchase");
    Buy("rubies_1", rubies);
    Click("ConfirmPurchase");
    // Changes the store's behaviour within the same launch, so the two interrupted payments are
    // still outstanding when rubies_2 is bought.
    WriteFile(mFolder.Path() / "settings.yaml", "store: {purchase: Ask}");
    mSettings.OverlayFile(mFolder.Path() / "settings.yaml");
    Buy("rubies_2", other);
    Click("ConfirmPurchase");
    EXPECT_EQ(other, 1);
    EXPECT_EQ(interrupted, 0);
    // The callback only counts, so even the confirmed rubies_2 leaves the balance at 0, and the 80
    // after the restart can come only from rubies_1.
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), 0);

    Boot();
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), 80);
    Buy("elite_pass", interrupted);
    // The payment left over settles this purchase without a sheet. It is then used up, so the next
    // purchase opens one.
    EXPECT_FALSE(IsCovered());
    Buy("elite_pass", interrupted);
    EXPECT_TRUE(IsCovered());
    EXPECT_EQ(interrupted, 1);
    Click("CancelPurchase");
    Buy("rubies_1", rubies);
    EXPECT_TRUE(IsCovered());
    Click("CancelPurchase");
    EXPECT_EQ(rubies, 0);
    EXPECT_EQ(Saved().GetAmountCurrencies(Currentcy::Ruby), 80);
}

}  // namespace

TEST_F(Services, APaymentLeftOverFromAnEarlierRunIsGrantedOnceByTheScreenThatClaimsIt) {
    const auto pass = mContent->LoadAsset<Zorvan3D_IAPPackageConfigurations>("shop/elite_pass")->IAPPackage();
    // Reads mOwner at each call, so a claim belongs to the owner of the latest launch.
    const auto claim = [&](int& grants) {
        Zorvan3D_IAPManager::Instance->ClaimPaymentsOfEarlierRuns(pass, {mOwner, [&grants] { ++grants; }});
        RunFrames();
    };
    for (const bool isClaimedBeforeTheStoreStarts : {false, true}) {
        SCOPED_TRACE(isClaimedBeforeTheStoreStarts ? "claimed before the store delivers" : "claimed after");
        int bought = 0;
        int claimed = 0;
        int claimedAgain = 0;
        Boot("store: {purchase: Interrupt}");
        Buy("elite_pass", bought);
        Click("ConfirmPurchase");
        EXPECT_EQ(bought, 0);

        WriteFile(mFolder.Path() / "settings.yaml", "store: {purchase: Ask}");
        mSettings.OverlayFile(mFolder.Path() / "settings.yaml");
        // Boot's own steps written out, to let a claim come before the 15 frames in which the
        // store delivers.
        Relaunch();
        mOwner = Spawn("extends: managers/services");
        if (isClaimedBeforeTheStoreStarts) claim(claimed);
        RunFrames(15);
        if (!isClaimedBeforeTheStoreStarts) claim(claimed);
        EXPECT_EQ(claimed, 1);
        EXPECT_TRUE(Saved().IsPremiumUser());

        // Completed with the grant: neither another launch nor a claim finds it again.
        Boot();
        claim(claimedAgain);
        EXPECT_EQ(claimedAgain, 0);
        Buy("elite_pass", claimedAgain);
        // A sheet means that no earlier payment was left to settle the purchase.
        EXPECT_TRUE(IsCovered());
        Click("CancelPurchase");
        EXPECT_EQ(claimedAgain, 0);
    }
}

// Chances of 1 and 0 leave nothing to luck. `grants` is shared by both halves, so the final 1 also
// shows that the failed purchase gave nothing.
TEST_F(Services, ServicesSetToFailAtRandomFailWithThatChance) {
    int grants = 0;
    Boot("failures: {chance: 1}");
    EXPECT_FALSE(Remote().HasLoaded());
    Buy("rubies_1", grants);
    EXPECT_FALSE(IsCovered());
    Watch();
    EXPECT_EQ(mPaid, 0);
    EXPECT_EQ(mRefused, 1);

    Boot("failures: {chance: 0}");
    EXPECT_TRUE(Remote().HasLoaded());
    Buy("rubies_1", grants);
    Click("ConfirmPurchase");
    EXPECT_EQ(grants, 1);
}
