/*
 * Puts a banner on the screen and makes room for it. The first frame hides the border and checks
 * the player's progress; a routine then waits for the adverts data and hands the adverts manager
 * two actions. The one for success sizes the border and lifts the listed rectangles by the same
 * amount, while the one for failure only hides the border. Destruction takes the banner down too,
 * unless the field for that is off.
 */
#include "services/adverts/sample_showing_banner_ads.h"

#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "services/adverts/ads_manager.h"

namespace Zorvan3D::inline Ads {

ENGINE_REGISTER(Zorvan3D_SampleShowingBannerAds);

namespace {

bool IsPlayerReadyForBanner() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto tutorials = Zorvan3D_TutorialManager::Instance;
    return tutorials->HasCompletedTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen) &&
           save->HasUnlockedForNewChapter();
}

}  // namespace

void Zorvan3D_SampleShowingBannerAds::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _isTurnOnBanner, _isDestroyBannerForLoadNewScene, _rftfmBorderForBanner,
                  _listRectTranformsBeChangedPositionsIfShowBannerAds);
    fields.Need(_rftfmBorderForBanner, _listRectTranformsBeChangedPositionsIfShowBannerAds);
}

void Zorvan3D_SampleShowingBannerAds::OnFirstFrame() {
    DeactiveBorderOfBanner();
    // Progress is checked here alone, so a player who qualifies later gets no banner from this
    // instance.
    if (IsPlayerReadyForBanner()) StartRoutine(WaitAdsDataLoadedSuccessfullyAndShowBanner());
}

void Zorvan3D_SampleShowingBannerAds::OnDestroy() {
    const auto ads = Zorvan3D_AdsManager::Instance;  // a reconnection's fresh start takes it before the screens
    if (ads && _isDestroyBannerForLoadNewScene) ads->DestroyBanenrAds(EndPoint::HOME_BANNER);
}

engine::Routine Zorvan3D_SampleShowingBannerAds::WaitAdsDataLoadedSuccessfullyAndShowBanner() {
    const auto ads = Zorvan3D_AdsManager::Instance;
    while (!ads->IsLoadedAdsDataSuccessfully()) co_await engine::NextFrame();
    if (!_isTurnOnBanner) co_return;
    ads->RequestAndShowBannerAds(EndPoint::HOME_BANNER,
                                 {this, &Zorvan3D_SampleShowingBannerAds::ActiveBorderOfBannerAndPushUpUIs},
                                 {this, &Zorvan3D_SampleShowingBannerAds::DeactiveBorderOfBanner});
}

// The banner's height and a margin, in the units of the rectangle that holds the border; without one, in pixels.
float Zorvan3D_SampleShowingBannerAds::RoomFor(float bannerHeight) const {
    constexpr float WITH_MARGIN = 1.2f;
    constexpr float MARGIN_INCHES = 15.f / 160.f;
    const engine::Device& device = engine::CurrentDevice();
    const auto parent = _rftfmBorderForBanner->Object().Parent();
    const auto holder = parent ? parent->GetComponentInParent<engine::RectTransform>() : nullptr;
    // A banner of 100 pixels at 320 pixels per inch gets 100 + 320 * 15 / 160 = 130 here.
    if (!holder) return bannerHeight + device.ScreenDensity() * MARGIN_INCHES;
    // The banner's share of the screen's height becomes the same share of the holder's: 100 pixels
    // of 2000, with a holder 1000 units high, give 100 * 1.2 / 2000 * 1000 = 60 units.
    return bannerHeight * WITH_MARGIN / static_cast<float>(device.ScreenSize().y) * holder->Size().y;
}

void Zorvan3D_SampleShowingBannerAds::ActiveBorderOfBannerAndPushUpUIs(float bannerHeight) {
    const float room = RoomFor(bannerHeight);
    _rftfmBorderForBanner->Object().SetActive(true);
    _rftfmBorderForBanner->SetSize({_rftfmBorderForBanner->Size().x, room});
    // The shift adds to the current positions, so a further run would lift the rectangles again.
    for (const auto& rect : _listRectTranformsBeChangedPositionsIfShowBannerAds) {
        rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2(0.f, room));
    }
}

void Zorvan3D_SampleShowingBannerAds::DeactiveBorderOfBanner() {
    _rftfmBorderForBanner->Object().SetActive(false);
}

}  // namespace Zorvan3D::inline Ads
