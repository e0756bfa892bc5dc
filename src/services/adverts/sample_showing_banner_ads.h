#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace Zorvan3D::inline Ads {

// Asks for the home screen's banner, once the player is past the tutorial and has unlocked a new chapter, and makes
// room for it. What it has moved stays up while a popup hides the banner. It keeps no record of the room it made, nor
// of whether the banner showed: nothing in the game would read them.
class Zorvan3D_SampleShowingBannerAds : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;
    engine::Routine WaitAdsDataLoadedSuccessfullyAndShowBanner();
    void ActiveBorderOfBannerAndPushUpUIs(float bannerHeight);
    void DeactiveBorderOfBanner();
    float RoomFor(float bannerHeight) const;

    bool _isTurnOnBanner = false;
    bool _isDestroyBannerForLoadNewScene = true;
    engine::Ref<engine::RectTransform> _rftfmBorderForBanner;
    std::vector<engine::Ref<engine::RectTransform>> _listRectTranformsBeChangedPositionsIfShowBannerAds;
};

}  // namespace Zorvan3D::inline Ads
