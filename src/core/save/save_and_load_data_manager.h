#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/config/gears/gear_allowances.h"
#include "core/config/weapons/weapon_attributes.h"
#include "core/game_consts.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// The only owner of what the player keeps between runs. It caches nothing: every getter reads the preference store
// and every setter writes it, and the writes of one frame reach the disk together.
//
// An absent id reads as the empty text, and a stored time or record that cannot be read counts as absent. A writer
// that takes a `compareValue` acts only when given the one from its `GetSecurityCompareValueInRuntimeFor_` accessor.
class Zorvan3D_SaveAndLoadDataManager
    : public engine::SingleInstance<Zorvan3D_SaveAndLoadDataManager, engine::Lifetime::Run> {
public:
    static constexpr int BACKPACK_COUNT = 3;
    static constexpr int DEFAULT_INVENTORY_SLOTS = 20;
    static constexpr int DEFAULT_EVENT_PLAYS = 3;

    // "Owned", "done" and "bought" are stored as these markers, so that writing a 1 into the save grants nothing.
    static constexpr int GetValueWillBeStoredForOwnWeaponAction() { return 48'210'773; }
    static constexpr int GetValueWillBeStoredForOwnGearAction() { return 91'637'409; }
    static constexpr int GetValueWillbeStoredForOwnHeroAction() { return 27'584'161; }
    static constexpr int GetValueWillBeStoredForUnlockingNewChapter() { return 63'092'857; }
    static constexpr int GetValueWillBeStoredForTutorialState() { return 15'748'333; }
    static constexpr int GetValueWillBeStoredForReceivingFirstWeaponState() { return 70'413'629; }
    static constexpr int GetValueWillBeStoredForBuyStateOfElitePassIAP() { return 36'925'081; }
    static constexpr int GetValueWillBeStoredForClaimStateOfElitePassTier() { return 82'356'947; }
    static constexpr int GetValueWillBeStoredForPremiumUser() { return 54'871'219; }

    static constexpr int GetSecurityCompareValueInRuntimeFor_Currency() { return COMPARE_VALUE; }
    static constexpr int GetSecurityCompareValueInRuntimeFor_OwnWeapon() { return COMPARE_VALUE; }
    static constexpr int GetSecurityCompareValueInRuntimeFor_OwnGear() { return COMPARE_VALUE; }
    static constexpr int GetSecurityCompareValueInRuntimeFor_OwnHero() { return COMPARE_VALUE; }
    static constexpr int GetSecurityCompareValueInRuntimeFor_WeaponUpgradeLevel() { return COMPARE_VALUE; }
    static constexpr int GetSecurityCompareValueInRuntimeFor_WeaponRankingLevel() { return COMPARE_VALUE; }
    static constexpr int GetSecurityCompareValueInRuntimeFor_WeaponLimitBreakLevel() { return COMPARE_VALUE; }
    static constexpr int GetSecurityCompareValueInRuntimeFor_HeroUpgradeLevel() { return COMPARE_VALUE; }
    static constexpr int GetSecurityCompareValueInRuntimeFor_UserPremium() { return COMPARE_VALUE; }

    // Balances. `isIncrease` alone gives the direction. A payer checks the balance first; a charge beyond it is
    // refused, so that no purchase leaves a balance below 0. The events come after the write.
    engine::Event<bool /*isIncrease*/> OnChangeCurrency;
    engine::Event<> OnChangeMedalToken;
    engine::Event<> OnChangeEnergyResource;

    static std::string GetKeyForCurrency(Currentcy currency);
    int GetAmountCurrencies(Currentcy currency) const;
    void SaveCurrency(Currentcy currency, int amount, bool isIncrease, int compareValue);
    int GetMedalToken() const;
    void UpdateMedalToken(int amount, bool isIncrease);
    void RemoveMedalToken();
    int GetAmountEnergeResource() const;
    void UpdateEnergyResource(int amount, bool isIncrease);
    int GetUserEXP() const;
    void UpdateUserEXP(int amount, bool isIncrease);

    // Weapons. The three levels only ever rise.
    static std::string GetKeyForOwnershipStatusOfWeapon(const std::string& weaponID);
    static std::string GetKeyForUpgradeLevelOfWeapon(const std::string& weaponID);
    static std::string GetKeyForRankingLevelOfWeapon(const std::string& weaponID);
    static std::string GetKeyForLimitBreakLevelOfWeapon(const std::string& weaponID);
    static std::string GetKeyForConfigurationsIDOfWeapon(const std::string& weaponID);
    static std::string GetKeyForAllowanceOfWeaponAttributes(const std::string& weaponID);
    static std::string GetKeyForFlagStatusOfNewWeapon(const std::string& weaponID);
    static std::string GetKeyForWeaponAbilityBonus(int order, const std::string& weaponID);
    static std::string GetKeyForRarityOfWeaponAbilityBonus(int bonusID, const std::string& weaponID);

    bool HasOwnedWeapon(const std::string& weaponID) const;
    std::vector<std::string> GetListOwnedWeapons() const;
    void UpdateOwnershipStatusForWeapon(const std::string& weaponID, int compareValue);
    // Erases all that is stored of the weapon, and takes it out of the backpacks.
    void RemoveOwnershipStatusForWeapon(const std::string& weaponID);
    int GetWeaponUpgradeLevel(const std::string& weaponID) const;
    void UpdateWeaponUpgradeLevel(const std::string& weaponID, int level, int compareValue);
    int GetWeaponRankingLevel(const std::string& weaponID) const;
    void UpdateWeaponRankingLevel(const std::string& weaponID, int level, int compareValue);
    int GetWeaponLimitBreakLevel(const std::string& weaponID) const;
    void UpdateWeaponLimitBreakLevel(const std::string& weaponID, int level, int compareValue);
    int GetConfigurationIDForWeapon(const std::string& weaponID) const;
    void UpdateConfigurationIDForWeapon(const std::string& weaponID, int configurationID);
    std::optional<AllowanceOfWeaponAttributes> GetAllowanceOfWeaponAttributes(const std::string& weaponID) const;
    void UpdateAllowanceOfWeaponAttributes(const std::string& weaponID, const AllowanceOfWeaponAttributes& rolls);
    bool ISNewWeapon(const std::string& weaponID) const;
    void UpdateFlagStatusOfNewWeapon(bool isNew, const std::string& weaponID);
    // A bonus's order, an item's stars and a rarity are small counts from 0 up, and are bounded only from above: the
    // game makes none of them negative.
    std::optional<int> TryToGetAbilityBonusIDOfWeapon(int order, const std::string& weaponID) const;
    void UpdateAbilityBonusIDForWeapon(int order, int stars, int bonusID, const std::string& weaponID, bool isReplace);
    bool HasOwnedAblityBonusForThisWeapon(const std::string& weaponID, int bonusID) const;
    std::optional<int> TryToGetRarityOfWeaponAbilityBonus(int bonusID, const std::string& weaponID) const;
    void UpdateRarityOfWeaponAbilityBonus(int bonusID, int stars, int rarity, const std::string& weaponID,
                                          bool isReplace);
    // Every weapon lent on trial since the last clearing, oldest first: each is owned only until the home screen.
    std::vector<std::string> GetTrialWeaponIDs() const;
    // Adds one to those.
    void UpdateTrialWeapon(const std::string& weaponID, int compareValue);
    void RemoveTrialWeapon();

    // Gears.
    static std::string GetKeyForOwnershipStatusOfGear(const std::string& gearID);
    static std::string GetKeyForConfigurationsIDOfGear(const std::string& gearID);
    static std::string GetKeyForAllowanceOfGearAttributes(const std::string& gearID);
    static std::string GetKeyForAllowanceOfGearSpecialAttributes(const std::string& gearID);
    static std::string GetKeyForFlagStatusOfNewGear(const std::string& gearID);
    static std::string GetKeyForGearAbilityBonus(int order, const std::string& gearID);
    static std::string GetKeyForRarityOfGearAbilityBonus(int bonusID, const std::string& gearID);

    bool HasOwnedGear(const std::string& gearID) const;
    std::vector<std::string> GetListOwnedGears() const;
    void UpdateOwnershipStatusForGear(const std::string& gearID, int compareValue);
    // Erases all that is stored of the gear, and takes it out of the backpacks.
    void RemoveOwnershipStatusForGear(const std::string& gearID);
    int GetConfigurationIDForGear(const std::string& gearID) const;
    void UpdateConfigurationIDForGear(const std::string& gearID, int configurationID);
    std::optional<AllowanceOfGearAttributes> GetAllowanceOfGearAttributes(const std::string& gearID) const;
    void UpdateAllowanceOfGearAttributes(const std::string& gearID, const AllowanceOfGearAttributes& rolls);
    std::optional<AllowanceOfGearSpecialAttributes> GetAllowanceOfGearSpecialAttributes(
        const std::string& gearID) const;
    void UpdateAllowanceOfGearSpecialAttributes(const std::string& gearID,
                                                const AllowanceOfGearSpecialAttributes& rolls);
    bool HasSetupSpecialAttributesForGear(const std::string& gearID) const;
    bool IsNewGear(const std::string& gearID) const;
    void UpdateFlagStatusOfNewGear(bool isNew, const std::string& gearID);
    std::optional<int> TryToGetAbilityBonusIDOfGear(int order, const std::string& gearID) const;
    void UpdateAbilityBonusIDForGear(int order, int stars, int bonusID, const std::string& gearID, bool isReplace);
    bool HasOwnedAblityBonusForThisGear(const std::string& gearID, int bonusID) const;
    std::optional<int> TryToGetRarityOfGearAbilityBonus(int bonusID, const std::string& gearID) const;
    void UpdateRarityOfGearAbilityBonus(int bonusID, int rarity, const std::string& gearID, bool isReplace);

    // What the player carries. A slot accepts only an owned item.
    static std::string GetKeyForUsingWeapon(LoadoutButton button);
    static std::string GetKeyOfWeaponUsingForBackpackSlot(WeaponBackpackSlot slot, int backpack);
    static std::string GetKeyOfGearUsingForBackpackSlot(WeaponBackpackSlot slot, int backpack);

    std::string GetIdOfUsingWeapon(LoadoutButton button) const;
    void UpdateUsingWeapon(LoadoutButton button, const std::string& weaponID);
    void RemoveUsingWeapon(LoadoutButton button);
    std::string GetIDOfUsingWeaponForBackpackSlot(WeaponBackpackSlot slot, int backpack) const;
    std::string GetIDOfUsingGearForBackpackSlot(WeaponBackpackSlot slot, int backpack) const;
    void UpdateUsingWeaponForBackpackSlot(WeaponBackpackSlot slot, int backpack, const std::string& weaponID,
                                          bool isUse);
    void UpdateUsingGearForBackpackSlot(WeaponBackpackSlot slot, int backpack, const std::string& gearID, bool isUse);
    // The first slot of that backpack which holds the item.
    std::optional<WeaponBackpackSlot> HasUsedWeaponForBackpack(const std::string& weaponID, int backpack) const;
    std::optional<WeaponBackpackSlot> HasUsedGearForBackpack(const std::string& gearID, int backpack) const;
    bool HasUsedGearForBackpack(const std::string& gearID) const;
    int GetIndexOfUsingBackpack() const;
    void UpdateIndexOfUsingBackpack(int backpack);
    int GetAmountLimitSlotsForWeaponInventory() const;
    int GetAmountLimitSlotsForGearInventory() const;
    void UpdateAmountLimitSlotForWeaponInventory(int newAmountSlots, bool isIncrease);
    void UpdateAmountLimitSlotForGearInventory(int newAmountSlots, bool isIncrease);
    bool IsEnoughSpaceForReceiveNewWeaponInGamePlay() const;
    bool IsEnoughSpaceForReceiveNewGearInGamePlay() const;
    bool CanDropWeaponInGamePlay() const;
    void SetDropWeaponInGamePlay(bool isEnabled);

    // Heroes. The level only ever rises, and only an owned hero can be the one in use.
    static std::string GetKeyForOwnershipStatusOfHero(const std::string& heroID);
    static std::string GetKeyForUpgradeLevelOfHero(const std::string& heroID);
    static std::string GetKeyForTonggleHeroAB(const std::string& heroID, int toggle);
    static std::string GetKeyForUsingHero();

    bool HasOwnedHero(const std::string& heroID) const;
    void UpdateOwnershipStatusForHero(const std::string& heroID, int compareValue);
    int GetHeroUpgradeLevel(const std::string& heroID) const;
    void UpdateHeroUpgradeLevel(const std::string& heroID, int level, int compareValue);
    std::string GetIDOfUsingHero() const;
    void UpdateUsingHero(const std::string& heroID);
    int GetIndexOfChoosedHeroABForTonggleHeroAB(const std::string& heroID, int toggle) const;
    void UpdateIndexOfChoosedHeroABForTonggleHeroAB(const std::string& heroID, int toggle, int chosenIndex);

    // Chests: the slots of the home screen, the one that waits for a slot, and those found in levels.
    static std::string GetKeyForOwningChest(int slot);
    static std::string GetKeyForOwningChestArenaIndex(int slot);
    static std::string GetKeyForTimeOpenChest(int slot);
    static std::string GetKeyForGameplayChest(int map, int level, int area);

    bool HasOwnedAtChestIndex(int slot) const;
    std::optional<int> TryToGetChestID(int slot) const;
    std::optional<int> TryToGetOwningChestArenaIndex(int slot) const;
    void UpdateOwningChest(int slot, int chestID, bool isReplace);
    void UpdateOwningChestArenaIndex(int slot, int arena, bool isReplace);
    void RemoveOwningChest(int slot);
    bool HasInCountDownAtChestIndex(int slot) const;
    std::optional<engine::DateTime> GetCountTimeChest(int slot) const;
    void UpdateCountTimeChest(int slot, engine::DateTime utcEnd);
    void RemoveOpeningChest(int slot);
    bool HasChestNeedToReplace() const;
    bool HasArenaIndexChestNeedToReplace() const;
    // Each 0 to 255, and 0 when absent.
    int GetKindOfChestNeedToReplace() const;
    int GetArenaIndexChestNeedToReplace() const;
    void UpdateChestNeedToReplace(int chestID);
    void UpdateChestArenaIndexNeedToReplace(int arena);
    void RemoveChestNeedToReplace();
    bool HasCollectedGameplayChest(int map, int level, int area) const;
    void UpdateCollectedGameplayChest(int map, int level, int area);

    // The campaign and the tutorials. The map only ever rises.
    static std::string GetKeyForTutorialState(TutorialKind tutorial);

    int GetCurrentMapIndex() const;
    void UpdateMapIndex(int map);
    int GetCurrentLevelIndex() const;
    void UpdateLevelIndex(int level);
    bool HasUnlockedForNewChapter() const;
    void UpdateForUnlockNewChapterState(bool hasUnlocked);
    bool HasCompletedForTutorialState(TutorialKind tutorial) const;
    void SetTutorialStateToCompleted(TutorialKind tutorial);
    bool HasReicevedFirstWeapon() const;
    void SetReicevingFirstWeaponStateToCompleted();

    // The two alternating events.
    static std::string GetKeyForShowingEvent(GameMode event);

    GameMode GetShowingEvent() const;
    void UpdateIndexOfShowingEvent(GameMode event);
    std::optional<engine::DateTime> GetBeganTimeOfShowingEvent(GameMode event) const;
    // Whether a start is written at all, readable or not.
    bool HasBeganTimeOfShowingEvent(GameMode event) const;
    void UpdateBeganTimeOfShowingEvent(engine::DateTime utc, GameMode event);
    int GetCurrentLevelOfClassicMode() const;
    int GetCurrentLevelOfDefusalBombMode() const;
    void UpdateCurrentlevelOfClassicMap(int level);
    void UpdateCurrentlevelOfDefusalBombMap(int level);
    int GetSelectedIndexOfCustomClassicMap() const;
    int GetSelectedIndexOfCustomDefusalBombMap() const;
    void UpdateSelectedIndexOfListCustomClassicMap(int index);
    void UpdateSelectedIndexOfListCustomDefualBombMap(int index);
    int GetRemainingPlaysOfClassicMode() const;
    int GetRemainingPlaysOfDefusalBombMode() const;
    void UpdateRemainingPlaysOfClassicMode(int plays);
    void UpdateRemainingPlaysOfDefusalBombMode(int plays);
    bool HasRewardToClaimForClassicMode() const;
    bool HasRewardToClaimForDefusalBombMode() const;
    void UpdateStateForHasRewardToClaimOfClassicMode(bool hasReward);
    void UpdateStateForHasRewardToClaimOfDefusalBombMode(bool hasReward);

    // Launches, the daily gift and adverts. The first two times are the smallest date-time until they are stored.
    static std::string GetKeyForRemainingAdsCanWatchInToDay(int watchAdsID);

    engine::DateTime GetFirstSessionTimeOfToday() const;
    void UpdateFirstSessionTimeOfToday(engine::DateTime utc);
    engine::DateTime GetClaimmedTimeOfDailyGift() const;
    void UpdateClaimmedTimeOfDailyGift(engine::DateTime local);
    // The day to claim next, from 1.
    int GetOrderClaimDailyGift() const;
    void UpdateOrderClaimDailyGift(int day, bool isReset);
    int GetRemainingAdsCanWatchInToDay(int watchAdsID) const;
    void UpdateRemainingAdsCanWatchInToday(int watchAdsID, int views);
    // Now, until it is stored.
    engine::DateTime GetBeganTimeOfShowingInterstitialAds() const;
    void UpdateBeganTimeForShowingInterstitialAds(engine::DateTime utc);
    int GetUserSeasion() const;
    void UpdateUserSeasion();

    // The shop's weapon offers, the elite pass and the premium state.
    static std::string GetKeyForClaimStateOfElitePassTier(int tier);
    static std::string GetKeyForClaimStateOfFreePassTier(int tier);

    std::optional<engine::DateTime> GetBeganTimeRerolledForNewWeapon5StarsInShop() const;
    std::optional<engine::DateTime> GetBeganTimeRerolledForNewLegendaryWeaponInShop() const;
    void UpdateBeganTimeRerolledForBuyingWeapon5Stars(engine::DateTime utc);
    void UpdateBeganTimeRerolledForBuyingLegendaryWeapon(engine::DateTime utc);
    std::optional<int> GetConfigIDOfWeapon5StarsIsShowingInShop() const;
    std::optional<int> GetConfigIDOfLegendaryWeaponIsShowingInShop() const;
    void UpdateConfigIDOfWeapon5StarsIsShowingInShop(int configurationID);
    void UpdateConfigIDOfLegendaryWeaponIsShowingInShop(int configurationID);
    bool HasBoughtElitePassIAP() const;
    void UpdateBuyStateOfElitePassIAP(bool isBought);
    // A package that is sold once only, by its store product id.
    bool HasBoughtOneTimePackage(const std::string& packageId) const;
    void UpdateBuyStateOfOneTimePackage(const std::string& packageId);
    bool HasClaimedElitePassReward(int tier) const;
    bool HasClaimedFreePassReward(int tier) const;
    void UpdateClaimStateOfElitePassTier(int tier, bool isClaimed);
    void UpdateClaimStateOfFreePassTier(int tier, bool isClaimed);
    std::optional<engine::DateTime> GetBeganTimeOfShowingElitePassIAP() const;
    void UpdateBeganTimeOfShowingElitePassIAP(engine::DateTime utc);
    std::string GetApplicationVersion() const;
    void UpdateApplicationVersion(const std::string& version);
    bool IsPremiumUser() const;
    // Unlike the other guarded writers, this one clears the state when the compare value is wrong.
    void UpdateUserPremiumState(bool isBought, int compareValue);

    // Settings, which are on until stored, and the effects that play only once.
    bool GetBGMSettings() const;
    bool GetSFXSettings() const;
    bool GetHapticSettings() const;
    bool GetJoystickSettings() const;
    void UpdateBGMSetting(bool isOn);
    void UpdateSFXSetting(bool isOn);
    void UpdateHapticSetting(bool isOn);
    void UpdateJoystickSettings(bool isOn);
    bool IsShowedEffectOfUnlockingShopUIEffect() const;
    bool IsShowedEffectOfUnlockingEventUIEffect() const;
    void UpdateStateOfEffectWhenUnlockedShopUI(bool isShowed);
    void UpdateStateOfEffectWhenUnlockedEventUI(bool isShowed);

private:
    static constexpr int COMPARE_VALUE = 730'914'562;
};

}  // namespace Zorvan3D::inline Manager
