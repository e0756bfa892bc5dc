/*
 * Holds the state that both workshop tabs share: the owned gears, the pool of tiles that shows
 * them, and one selection for each tab. Setup starts every round by clearing the selections; tiles
 * then register and remove gears through the public methods, which act on whichever tab is active.
 * OnCraft turns the craft selection into a payment and a new gear, and after the show Setup runs
 * again on the changed list. Setup must have run before the selections or the tiles mean anything.
 */
#pragma once

#include <vector>

#include "core/config/gears/gear_info.h"
#include "core/game_consts.h"
#include "core/records/currency_info.h"
#include "core/sound/audio_clip_data.h"
#include "engine/base/color.h"
#include "ui/popups/base_popup.h"

namespace engine {
// Names are enough here, since the members hold these types through Ref; a source file that uses
// what is inside them includes the full header.
class EventTrigger;
class GridLayout;
class Image;
class ParticleSystem;
class ScrollView;
class Text;
}  // namespace engine

namespace Zorvan3D::inline Configuration {
class Zorvan3D_CurrencyConfiguration;
class Zorvan3D_GearConfigurations;
}  // namespace Zorvan3D::inline Configuration

namespace Zorvan3D::inline UI {

class Zorvan3D_GearDetailUI;

// The gear workshop: the owned gears in a list, with a tab that sells any number of unequipped ones for what their
// models pay back, and a tab that combines three equal ones into one of the next star. Every change is stored at
// once; the inventory is rebuilt from storage when the workshop closes.
class Zorvan3D_GearWorkshopUI : public Zorvan3D_BasePopup {
public:
    // One button that picks gears by their star for the sale; its place in the list gives the
    // star.
    struct SelectingGearsBasedOnStarButton {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::EventTrigger> _etSelectToSell;
        engine::Ref<engine::SceneObject> _tfmSelectedIcon;
    };

    // One row of the sale's preview, for a single currency. ResetPreviews sets its amount to "0"
    // and hides its container.
    struct CurrencyUI {
        void Describe(engine::Fields& fields);

        Currentcy _currencyKind = Currentcy::Coin;
        engine::Ref<engine::SceneObject> _tfmContainCurrencyUI;
        engine::Ref<engine::Image> _iconCurrency;
        engine::Ref<engine::Text> _textAmountCurrencies;
    };

    // Both a ceiling and an exact need: a fourth gear is refused, and OnCraft refuses any other
    // count.
    static constexpr int MAX_GEARS_TO_CRAFT = 3;
    // A gear of this star cannot go into a craft, but one of four stars can still become it.
    static constexpr int MAX_STARS = 5;
    static constexpr float REFUSAL_FONT_SIZE = 32.f;

    void Describe(engine::Fields& fields) override;

    // Takes its own copy of the list and sorts that, so the caller's order is untouched.
    void Setup(const std::vector<Zorvan3D_GearInfo>& listOfOwningGears);
    bool IsShowingSellUI() const;
    bool IsShowingCraftUI() const;

    // The callback runs when the craft tab already holds three gears, or when the kind or star
    // differs from those chosen.
    void RegisterGearToSellOrCraft(const Zorvan3D_GearInfo& gearInfo, engine::Vector3 posOfGearUI,
                                   engine::Callback<> actionIfCannotRegister);
    void RemoveGearFromCollectionsOfGearsThatWillBeSelledOrCrafted(const Zorvan3D_GearInfo& gearInfo);
    void UnSelectedForGearDetailUI(const Zorvan3D_GearInfo& gearInfo);
    void ShowWarning(const std::string& message, engine::Vector2 posSpawnWarning, float fontSize);

    void OnSwitchToSellUI() { SwitchTo(true); }
    void OnSwitchToCraftUI() { SwitchTo(false); }
    void OnSell();
    void OnCraft();
    void OnSelectGearsToSell(int star);
    void OnClose() override;

    // These four give references to the live lists, which a setup, a selection or a craft changes.
    // Copy a list before calling anything that may alter it while you walk through it.
    const std::vector<Zorvan3D_GearInfo>& ListOfOwningGears() const { return mListOfOwningGears; }
    const std::vector<Zorvan3D_GearInfo>& GearsWillBeSelled() const { return mCollectionOfGearsWillBeSelled; }
    const std::vector<Zorvan3D_GearInfo>& GearsWillBeCrafted() const { return mCollectionOfGearsWillBeCrafted; }
    const std::vector<engine::Ref<Zorvan3D_GearDetailUI>>& ListGearDetailUI() const { return mListGearDetailUI; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void SwitchTo(bool isSell);
    void CreateTiles(std::size_t count);
    void PopIn();
    // Routines take their arguments by value, because a reference could be dangling once the
    // routine resumes.
    engine::Routine PopInTile(engine::Ref<engine::SceneObject> container, int order);
    void ResetPreviews();
    bool IsEquipped(const Zorvan3D_GearInfo& gearInfo) const;
    void Forget(const Zorvan3D_GearInfo& gearInfo);

    void UpdateUIForSellAction();
    void LayOutCurrencyRows();
    void ShowOrHideSellButton(bool isShow);
    engine::Routine ShowSoldEffect(std::vector<Currentcy> currencies);

    void RegisterGearToCraft(const Zorvan3D_GearInfo& gearInfo, engine::Vector3 posOfGearUI,
                             const engine::Callback<>& actionIfCannotRegister);
    void RemoveGearFromCraft(const Zorvan3D_GearInfo& gearInfo);
    // Also true while nothing valid is chosen, so the first gear decides the kind and star for the
    // rest.
    bool IsSameRarityAndGearKindToCraft(const Zorvan3D_GearInfo& gearInfo) const;
    void CheckAndLockGearDetailUI(const Zorvan3D_GearInfo& gearInfoNeedToCraft);
    void UnlockAllGearDetailUIIfCollectionOfGearsWillBeCraftedIsEmpty();
    void ShowOrHideCraftButton(bool isShow);
    void UpdateUIForCraftAction();
    // Points into the craft selection, so it must not be kept across a change to that list; null
    // when there is no valid gear in it.
    const Zorvan3D_GearInfo* FirstValidGearToCraft() const;
    void UseSmartShopToCraft(engine::Ref<Zorvan3D_GearConfigurations> gearConfigurationOfNewGear,
                             const CurrencyBag& collectionOfMissingResouces,
                             const CurrencyBag& collectionOfUsingResources);
    // Charges exactly the bag it is given, which lets a plain craft and one through the offer
    // share it. Whether the player can pay must be settled before the call.
    void CompleteCraft(engine::Ref<Zorvan3D_GearConfigurations> result, const CurrencyBag& paid);
    engine::Routine ShowEffectWhileCrafting(Zorvan3D_GearInfo newGearInfoAfterCraftedSuccess);
    // Takes the show's tile copies away, also when the popup closes in the middle of it.
    void ClearCraftShow();

    engine::Ref<Zorvan3D_CurrencyConfiguration> _currencyConfiguration;
    engine::Ref<engine::ScrollView> _scrollRectOfListGears;
    engine::Ref<engine::SceneObject> _tfmContainListGears;
    engine::Ref<Zorvan3D_GearDetailUI> _gearDetailUITemplate;
    engine::Ref<engine::EventTrigger> _etSwitchToSellUI;
    engine::Ref<engine::EventTrigger> _etSwitchToCraftUI;
    engine::Ref<engine::SceneObject> _tfmButtonSellIsSelected;
    engine::Ref<engine::SceneObject> _tfmButtonCraftIsSelected;
    engine::Ref<engine::SceneObject> _tfmSellUI;
    engine::Ref<engine::SceneObject> _tfmCraftUI;
    engine::Ref<engine::EventTrigger> _etSell;
    engine::Ref<engine::SceneObject> _layerSelectTheGearsToSell;
    engine::Ref<engine::SceneObject> _layerTheResourcesWillBeReceived;
    std::vector<SelectingGearsBasedOnStarButton> _listSelectingGearsBasedOnStarButtons;  // entry i: i + 1 stars
    std::vector<CurrencyUI> _listCurrencyWillBeClaimed;
    engine::Ref<engine::GridLayout> _gridContainsListCurrencyUIs;
    engine::Vector2 _smallCellSizeForGridContainsListCurrencyUIs{150.f, 150.f};
    engine::Vector2 _normalCellSizeForGridContainsListCurrencyUIs{250.f, 250.f};
    engine::Vector2 _smallLocalScale{1.f, 1.f};
    engine::Vector2 _normalLocalScale{1.1f, 1.1f};
    // Seconds between the starts of two neighbouring tiles, while the next two are the lengths of
    // growing and settling.
    float _countdownDurationsForScaleNextUI = 0.03f;
    float _durationsForBeganScaleUI = 0.07f;
    float _durationsForEndScaleUI = 0.07f;
    // A tile goes from 0.8 to 1.1 and settles at 1.
    float _startScale = 0.8f;
    float _midScale = 1.1f;

    engine::Ref<engine::EventTrigger> _etCraft;
    engine::Ref<engine::SceneObject> _layerSelectTheSameGearsToCraft;
    // Gears sit in the first free slot, so after a removal the slots' order can differ from the
    // selection's.
    std::vector<engine::Ref<Zorvan3D_GearDetailUI>> _listUIsForGearWillBeCrafted;
    engine::Ref<engine::Text> _textAmountCurrenciesToCraft;
    // Says what brings gears, over a list that has none to show.
    engine::Ref<engine::SceneObject> _tfmNoGearsToShow;
    engine::Ref<engine::Image> _imgBlackUIForEffectWhileCrafting;
    // The same black at both ends of the show, with only its opacity going from 0.85 to 0.
    engine::Color _colorBeganCraftEffectForBlackUI{0.f, 0.f, 0.f, 0.85f};
    engine::Color _colorEndCraftEffectForBlackUI{0.f, 0.f, 0.f, 0.f};
    engine::Ref<engine::ParticleSystem> _psCraftSuccessEffect;
    Zorvan3D_AudioClipData _audioclipForPressCraftButton;
    Zorvan3D_AudioClipData _audioclipForCraftSuccess;

    // After Setup, gear i is shown by tile i. A crafted gear is added at the end and gets its
    // sorted place at the next setup.
    std::vector<Zorvan3D_GearInfo> mListOfOwningGears;
    std::vector<engine::Ref<Zorvan3D_GearDetailUI>> mListGearDetailUI;
    // Filled while the craft show runs and emptied by ClearCraftShow, which destroys the copies.
    std::vector<engine::Ref<Zorvan3D_GearDetailUI>> mCraftShowCopies;
    std::vector<Zorvan3D_GearInfo> mCollectionOfGearsWillBeSelled;
    std::vector<Zorvan3D_GearInfo> mCollectionOfGearsWillBeCrafted;
    // Drawn once for each craft selection, so that the gear paid for is the one whose cost was shown.
    engine::Ref<Zorvan3D_GearConfigurations> mCraftResultConfiguration;
    bool mIsSoldShowPending = false;  // a sale's header refresh is still due
    // Currencies that OnClose still has to refresh in the main screen's header.
    std::vector<Currentcy> mSoldCurrencies;
};

}  // namespace Zorvan3D::inline UI
