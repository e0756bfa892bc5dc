#pragma once

#include <vector>

#include "core/game_consts.h"
#include "core/records/iap_package.h"
#include "core/records/reward_info.h"
#include "economy/rewards/showing_rewards_from_chest.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class ScrollView;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class TierInfo;
class Zorvan3D_ElitePassSO;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

class Zorvan3D_ChestUI;
class Zorvan3D_MainScreenUI;
class Zorvan3D_TextCountRemainingTime;

// One row of the pass: a tier with its free reward and its elite one. Drags on it scroll the whole list. A row plays
// no unlocking effect of its own: no step of the screen would start one, and a tier newly reached already shows it by
// its claim button's pulse and by the line that climbs to it.
class Zorvan3D_ElitePassTierUI : public engine::Component, public engine::DragHandler {
public:
    using Part = engine::Ref<engine::SceneObject>;

    void Describe(engine::Fields& fields) override;

    int TierLevel() const { return mTierLevel; }
    void Setup(bool isPassedTierLevel, bool isActivatedElitePass, bool hasClaimedFreePassRewards,
               bool hasClaimedElitePassRewards, int tierLevel, int amountFreePassRewards, int amountElitePassRewards);
    engine::Vector3 GetPositionOfButtonClaim(bool isFreePassReward) const;
    void PerformCollectableAnim(bool hasFreeReward, bool hasElitePassReward);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    engine::Ref<engine::Text> _textTierLevel;
    engine::Ref<engine::Button> _btnClaimFreePass;
    Part _tfmLockingIconFreePass;
    Part _tfmHasClaimedIconFreePass;
    Part _tfmCanClaimIconFreePass;
    engine::Ref<engine::Text> _textAmountFreePass;
    engine::Ref<engine::Button> _btnClaimElitePass;
    Part _tfmLockingIconElitePass;
    Part _tfmHasClaimedIconElitePass;
    Part _tfmCanClaimIconElitePass;
    engine::Ref<engine::Text> _textAmountElitePassPass;

private:
    friend class Zorvan3D_ElitePassUI;

    engine::Ref<engine::ScrollView> mScrollViewOfElitePass;
    int mTierLevel = 0;
};

// The season's ladder of tiers that medals climb, with a reward for everyone and one for holders of the pass at each.
class Zorvan3D_ElitePassUI : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    void Setup();
    void OnActivateElitePass();
    void OnClaimFreePassReward(Zorvan3D_ElitePassTierUI& row);
    void OnClaimElitePassReward(Zorvan3D_ElitePassTierUI& row);
    void OnClose() override;

    // The tier reached with these medals, or -1 below the first tier's requirement.
    static int ReachedTier(const Zorvan3D_ElitePassSO& pass, int medals);
    // Row i shows tier i of the pass.
    const Zorvan3D_ElitePassSO& ElitePass() const { return *_elitePassSO; }
    const std::vector<engine::Ref<Zorvan3D_ElitePassTierUI>>& ListTierUI() const { return _listTierUI; }

private:
    // One track of a tier, as the claim grants it.
    struct Rewards {
        const Zorvan3D_CurrencyInfo& currency;
        int weaponTokens;
        int gearTokens;
        const AmountWeaponAndGear& weapons;
        const AmountWeaponAndGear& gears;
        const IAPChest& chest;
        const IAPHero& hero;
    };
    static Rewards FreeRewards(const TierInfo& tier);
    static Rewards EliteRewards(const TierInfo& tier);

    void OnCreate() override;

    void UpdateText();
    void SetupListTierUI();
    void PerformStartAnimations();
    engine::Routine Climb(float position, float seconds);
    int RestingTier(int reached) const;
    float PositionWithTierOnTop(int tier) const;
    void ClaimRewards(bool isFreePassReward, Zorvan3D_ElitePassTierUI& row, const Rewards& rewards);
    void ActionIfClaimedRewardSuccessfully(Zorvan3D_ElitePassTierUI& row, bool isFreePassReward);
    static void ShowPopupForClaimedRewards(const CurrencyBag* currencies,
                                           const Zorvan3D_ShowingRewardsFromChest::Weapons* weapons,
                                           const Zorvan3D_ShowingRewardsFromChest::Gears* gears);
    void ShowSelectTokenPopup(int amount, bool isShowWeaponToken, bool isShowGearToken,
                              engine::Callback<Currentcy> action);

    engine::Ref<Zorvan3D_ElitePassSO> _elitePassSO;
    engine::Ref<engine::Button> _btnActivate;
    engine::Ref<engine::Image> _imgProgressOfMedal;
    engine::Ref<engine::Text> _textCurrentTierLevel;
    engine::Ref<engine::Text> _textMedalProgressOfCurrentTier;
    engine::Ref<Zorvan3D_TextCountRemainingTime> _textRemainingTime;
    std::vector<engine::Ref<Zorvan3D_ElitePassTierUI>> _listTierUI;
    engine::Ref<engine::ScrollView> _scrollListTier;
    engine::Ref<engine::RectTransform> _rtfmProgressingBarHorizontal;
    engine::Ref<engine::Image> _imgProgressingBarVertical;

    engine::Ref<Zorvan3D_ChestUI> mChestUI;
    engine::Ref<Zorvan3D_MainScreenUI> mMainScreenUI;
    int mCurrentTierLevel = -1;
    bool mIsActivatedElitePass = false;
    bool mIsFirstOpenInCurrentSeason = true;
    engine::RoutineHandle mClimb;  // the list on its way to the tier to claim
};

}  // namespace Zorvan3D::inline UI
