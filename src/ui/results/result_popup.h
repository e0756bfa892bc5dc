#pragma once

#include "core/game_consts.h"
#include "core/records/currency_info.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_ChestRewardConfigurations;
class Zorvan3D_CurrencyConfiguration;
class Zorvan3D_EXPRewardConfigurations;
class Zorvan3D_WeaponFrameConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

class ItemLabel;
class Zorvan3D_ResourceUI;

// Ends a level, won or lost. It pays what the win itself is worth, lists what was picked up (which is in the save
// already), offers the level's coins once more for an advert, and leads home.
class Zorvan3D_ResultPopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    // Once, straight after activation.
    void Setup(MatchResult matchResult, GameMode mode, bool isTutorialScene);

private:
    using Part = engine::Ref<engine::SceneObject>;
    using Button = engine::Ref<engine::Button>;
    using Text = engine::Ref<engine::Text>;
    using Frames = engine::Ref<Zorvan3D_WeaponFrameConfigurations>;
    using Tiles = std::vector<engine::Ref<Zorvan3D_ResourceUI>>;

    static constexpr int LEAST_ADVERT_BONUS = 50;  // coins

    // What the win panel and the lose panel each have.
    struct Panel {
        Button leave;
        Button advert;
        Text advertLabel;
        Text floatingCoins;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    Panel ShownPanel() const;
    bool IsWon() const { return mMatchResult == MatchResult::Win; }

    // What is stored.
    static void UpdateResultForEventMode(MatchResult matchResult, GameMode mode);
    void TrackFinishedTutorial() const;
    void ShowPanel();
    void GrantChestAndExperience();
    void HandleForMedalToken();

    // The list of pickups.
    static void HideOtherCanvas();
    engine::Ref<Zorvan3D_ResourceUI> AddTile(Part container, Tiles& tiles);
    void AddItemTile(Frames frames, int stars, engine::Ref<engine::Sprite> icon, const std::string& name);
    engine::Ref<Zorvan3D_ResourceUI> AddCurrencyTile(Currentcy kind);
    void SetupCollectedResources(const CurrencyBag& currencies);
    // The coin tile, made when no coin was picked up.
    engine::Ref<Zorvan3D_ResourceUI> CoinTile();
    engine::Routine CountBonusIn(engine::Ref<Zorvan3D_ResourceUI> paid, int total, float flight);
    engine::Routine PlayAnimationCollectedResources();

    // The ways on.
    void UpdateTextRewardFromWatchAdsAndBottomButtons();
    engine::Routine WaitToShowBottomButtons();
    void OnWatchAdsToClaimMoreRewards();
    void ClaimRewardFromWatchAds();
    void OnBackKey();
    void OnGoHomeScreen();

    Part _tfmWinUI;
    Button _btnClaim;
    Button _btnWatchAdsToClaimMoreRewards_WinUI;
    Text _textAmountCoinsFromWatchAds_WinUI;
    Text _textEffectForClaimnedAmountCoins_WinUI;
    Zorvan3D_AudioClipData _audioclipForVicrotySFX;
    Part _completedVictoryText;
    Part _completedVictoryTutorialText;
    Part _expTfm;
    Text _expText;  // its parent is the row that an event's result leaves out
    Part _medalTfm;
    Text _textMedal;

    Part _tfmLoseUI;
    Button _btnNext;
    Button _btnWatchAdsToClaimMoreRewards_LoseUI;
    Text _textAmountCoinsFromWatchAds_LoseUI;
    Text _textEffectForClaimnedAmountCoins_LoseUI;
    Zorvan3D_AudioClipData _audioClipForDefeatSFX;

    Part _contentResourceRewards;
    Part _weaponRewardsTfm;
    Part _contentWeaponRewards;
    std::vector<Part> _rewardsChestTfm;  // by the chest numbers of the reward table
    engine::Ref<Zorvan3D_ResourceUI> _resourceUI;
    engine::Ref<ItemLabel> _itemLabel;  // laid over the tile of each weapon and gear
    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    Frames _frameWeaponConfiguration;
    Frames _frameGearConfiguration;
    engine::Ref<Zorvan3D_ChestRewardConfigurations> _chestRewardConfigurations;
    engine::Ref<Zorvan3D_EXPRewardConfigurations> _expRewardConfigurations;

    MatchResult mMatchResult = MatchResult::Unavailable;
    std::optional<int> mKindOfChestReward;
    int mAmountCoinsWillBeClaimmedIfWatchAdsSucessfully = 0;
    Tiles mResourceRewardsUI;  // each named for its currency
    int mCollectedCoins = 0;
    Tiles mRewardUIForWeaponOrGear;
};

}  // namespace Zorvan3D::inline UI
