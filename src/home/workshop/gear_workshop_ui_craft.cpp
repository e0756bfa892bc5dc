// Crafting: three gears of one kind and star become one of the next star.

#include "core/config/economy/currency_configuration.h"
#include "core/config/gears/gear_configurations.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/economy.h"
#include "core/utils/managers.h"
#include "core/utils/particles.h"
#include "core/utils/payment.h"
#include "core/utils/texts.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "home/inventory/gear_detail_ui.h"
#include "home/purchase/shortfall.h"
#include "home/screen/main_screen_ui.h"
#include "home/workshop/gear_workshop_ui.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/smart_shop_popup.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

constexpr float CRAFT_TOAST_FONT_SIZE = 23.f;
constexpr float SHOW_FADE_SECONDS = 1.f;
constexpr float SHOW_GATHER_SECONDS = 1.f;
constexpr float SHOW_GATHER_PAUSE = 1.f;
// The outer gears use all three steps, 1 + 1 + 0.7 seconds, while the middle one uses just the
// first and waits at the centre.
constexpr float SHOW_MERGE_SECONDS = 0.7f;
constexpr float SHOW_REVEAL_SECONDS = 2.5f;
constexpr float SHOW_LEAVE_SECONDS = 1.f;
constexpr float SHOW_SIDE_OFFSET = 30.f;  // pixels beside the centre where the outer gears wait
constexpr float SHOW_POP_SCALE = 1.25f;
constexpr float SHOW_POP_UP_SECONDS = 0.09f;
constexpr float SHOW_POP_DOWN_SECONDS = 0.07f;

// In screen pixels, which are also the overlay's own positions: a screen of 1080 by 1920 gives
// (540, 960).
engine::Vector3 ScreenCentre() {
    const engine::Vector2 screen(engine::CurrentDevice().ScreenSize());
    return {screen.x / 2.f, screen.y / 2.f, 0.f};
}

// The price belongs to the gear being made, not to the three that are spent. It is read from the
// same list that UpdateUIForCraftAction shows.
CurrencyBag CraftCosts(const Zorvan3D_GearConfigurations& result) {
    CurrencyBag costs;
    AddToBag(costs, result.GetGearAttributes(result.GearKind()).GetListCurrenciesInfoForCraft());
    return costs;
}

// Follows both configurations without a null check, so both gears must have been found valid
// first.
bool IsSameKindAndStar(const Zorvan3D_GearInfo& a, const Zorvan3D_GearInfo& b) {
    return a.GearConfigurations()->GearKind() == b.GearConfigurations()->GearKind() &&
           a.GearConfigurations()->GearStar() == b.GearConfigurations()->GearStar();
}

}  // namespace

const Zorvan3D_GearInfo* Zorvan3D_GearWorkshopUI::FirstValidGearToCraft() const {
    const auto found = std::ranges::find_if(mCollectionOfGearsWillBeCrafted, Zorvan3D_GameUtils::IsValidForGearInfo);
    return found == mCollectionOfGearsWillBeCrafted.end() ? nullptr : &*found;
}

// Compares with the first valid gear alone; that is enough, since each later one had to match it
// to get in.
bool Zorvan3D_GearWorkshopUI::IsSameRarityAndGearKindToCraft(const Zorvan3D_GearInfo& gearInfo) const {
    const Zorvan3D_GearInfo* first = FirstValidGearToCraft();
    return !first || IsSameKindAndStar(*first, gearInfo);
}

// Adds a gear to the craft selection, or refuses it with a message and leaves the selection alone.
// The gear must already be known to be valid and not equipped, as RegisterGearToSellOrCraft sees
// to.
void Zorvan3D_GearWorkshopUI::RegisterGearToCraft(const Zorvan3D_GearInfo& gearInfo, engine::Vector3 posOfGearUI,
                                                  const engine::Callback<>& actionIfCannotRegister) {
    const engine::Vector2 where(posOfGearUI);
    // There is no star above five to craft towards.
    if (gearInfo.GearConfigurations()->GearStar() >= MAX_STARS) {
        ShowWarning("Maximum gear rarity", where, REFUSAL_FONT_SIZE);
        return;
    }
    // Comes before the match test, so a fourth gear of another kind is told of the limit of three
    // and not of its kind.
    if (static_cast<int>(mCollectionOfGearsWillBeCrafted.size()) >= MAX_GEARS_TO_CRAFT) {
        actionIfCannotRegister();
        ShowWarning("Maximum are 3 gears", where, REFUSAL_FONT_SIZE);
        return;
    }
    if (!IsSameRarityAndGearKindToCraft(gearInfo)) {
        actionIfCannotRegister();
        ShowWarning("Must be the same rarity and kind", where, REFUSAL_FONT_SIZE);
        return;
    }
    // One gear must not fill two of the three places. A repeated call still refreshes the locks
    // and the cost below.
    if (std::ranges::find(mCollectionOfGearsWillBeCrafted, gearInfo) == mCollectionOfGearsWillBeCrafted.end()) {
        mCollectionOfGearsWillBeCrafted.push_back(gearInfo);
        for (const auto& slot : _listUIsForGearWillBeCrafted) {
            // Takes the first free slot, not the one at the gear's index. If the second of three
            // is removed, the next gear goes to the second slot although it is third in the list.
            if (Zorvan3D_GameUtils::IsValidForGearInfo(slot->GetUsingGearInfo())) continue;
            slot->Setup(gearInfo, false);
            break;
        }
    }
    CheckAndLockGearDetailUI(gearInfo);
    UpdateUIForCraftAction();
}

void Zorvan3D_GearWorkshopUI::CheckAndLockGearDetailUI(const Zorvan3D_GearInfo& gearInfoNeedToCraft) {
    if (mCollectionOfGearsWillBeCrafted.empty()) return;
    ShowOrHideCraftButton(true);
    // The locks depend on the first gear's kind and star, so they are set once; a second or third
    // gear had to match and changes nothing.
    if (mCollectionOfGearsWillBeCrafted.size() != 1) return;
    for (const auto& tile : mListGearDetailUI) {
        const Zorvan3D_GearInfo shown = tile->GetUsingGearInfo();
        // Validity is tested first, because the comparison reads the tile's configuration. A tile
        // without a valid gear counts as no match and is locked too.
        const bool isMatch =
            Zorvan3D_GameUtils::IsValidForGearInfo(shown) && IsSameKindAndStar(shown, gearInfoNeedToCraft);
        if (!isMatch) tile->ShowOrHideLockUI(true);
    }
}

// The counterpart of RegisterGearToCraft: it takes the gear out of the list and its slot, lifts
// the locks if it was the last, and refreshes the cost.
void Zorvan3D_GearWorkshopUI::RemoveGearFromCraft(const Zorvan3D_GearInfo& gearInfo) {
    if (std::erase(mCollectionOfGearsWillBeCrafted, gearInfo) > 0) {
        for (const auto& slot : _listUIsForGearWillBeCrafted) {
            // The slot is found by the gear's id, since its position need not match the list's.
            if (!slot || slot->GetUsingGearInfo().GearID() != gearInfo.GearID()) continue;
            slot->SetEmpty();
            break;
        }
    }
    UnlockAllGearDetailUIIfCollectionOfGearsWillBeCraftedIsEmpty();
    UpdateUIForCraftAction();
}

void Zorvan3D_GearWorkshopUI::UnlockAllGearDetailUIIfCollectionOfGearsWillBeCraftedIsEmpty() {
    // While one gear is left its kind and star still bind the choice, so the locks stay.
    if (!mCollectionOfGearsWillBeCrafted.empty()) return;
    for (const auto& tile : mListGearDetailUI) {
        const Zorvan3D_GearInfo shown = tile->GetUsingGearInfo();
        // Tiles of five stars stay locked, as they cannot be crafted at all.
        if (!Zorvan3D_GameUtils::IsValidForGearInfo(shown) || shown.GearConfigurations()->GearStar() >= MAX_STARS)
            continue;
        // An equipped gear's lock is left as it is, since it cannot be chosen whatever the
        // selection holds.
        if (!IsEquipped(shown)) tile->ShowOrHideLockUI(false);
    }
    ShowOrHideCraftButton(false);
}

// The button and the layer that stands in for it are kept opposite, so exactly one of them is
// meant to show.
void Zorvan3D_GearWorkshopUI::ShowOrHideCraftButton(bool isShow) {
    SetShown(_etCraft, isShow);
    SetShown(_layerSelectTheSameGearsToCraft, !isShow);
}

// Works out what the chosen gears would become and shows its price. It runs after each change of
// the selection and once more when the craft button is pressed.
void Zorvan3D_GearWorkshopUI::UpdateUIForCraftAction() {
    const auto gears = Zorvan3D_GameUtils::GearManager();
    const Zorvan3D_GearInfo* first = FirstValidGearToCraft();
    if (!first) {
        // With the choice empty the drawn result is dropped, so the next choice, perhaps of
        // another kind, draws its own.
        mCraftResultConfiguration = nullptr;
    } else if (!mCraftResultConfiguration) {
        // Drawn once for the gears chosen, so that the craft makes the very gear whose costs the player was shown
        // and pays those costs, even where several gears of that kind and star could be drawn.
        mCraftResultConfiguration = gears->GetGearConfigurationBasedOnGearStarAndGearKind(
            first->GearConfigurations()->GearStar() + 1, first->GearConfigurations()->GearKind());
    }
    // No gear of the next star to make, as for a kind that the catalogue holds no further star of, hides the cost as
    // an empty choice does: its "0" would read as a free craft, where the craft button makes nothing.
    SetShown(_textAmountCurrenciesToCraft, mCraftResultConfiguration != nullptr);
    if (!mCraftResultConfiguration) {
        _textAmountCurrenciesToCraft->SetText("0");
        return;
    }
    std::string text;
    const auto save = Save::Instance;
    {
        const auto& costs = mCraftResultConfiguration->GetGearAttributes(mCraftResultConfiguration->GearKind())
                                .GetListCurrenciesInfoForCraft();
        for (std::size_t i = 0; i < costs.size(); ++i) {
            // Each currency is judged by itself: with 40 coins against a cost of 100, the coins
            // turn red while another currency that suffices stays white.
            const bool isShort = save->GetAmountCurrencies(costs[i]._currencyKind) < costs[i]._amountCurrency;
            text += _currencyConfiguration->GetSymbolForTMPOfCurrency(costs[i]._currencyKind);
            text += isShort ? " <color=red>" : " <color=#FFFFFF>";
            text += std::to_string(costs[i]._amountCurrency);
            // The wide gap goes between two prices, not after the last.
            text += i + 1 == costs.size() ? "</color>" : "</color>     ";
        }
    }
    _textAmountCurrenciesToCraft->SetText(text);
}

// Checks the count, refreshes the price, and then either crafts straight away or opens the offer
// for what is missing. The two paths meet again in CompleteCraft.
void Zorvan3D_GearWorkshopUI::OnCraft() {
    const auto save = Save::Instance;
    // The button is already on view with one gear chosen, so the count has to be tested at the
    // press.
    if (static_cast<int>(mCollectionOfGearsWillBeCrafted.size()) != MAX_GEARS_TO_CRAFT) {
        const engine::Vector3 where = _etCraft->Object().Position();
        ShowWarning("Must be used 3 gears same rarity to craft", engine::Vector2(where), CRAFT_TOAST_FONT_SIZE);
        return;
    }
    // Balances may have changed since the last gear was picked. The refresh recolours the price
    // but keeps a result that was already drawn.
    UpdateUIForCraftAction();
    const auto result = mCraftResultConfiguration;
    if (!result) return;
    const CurrencyBag costs = CraftCosts(*result);
    const Shortfall shortfall = ShortfallOf(costs, *save);
    // An empty list is sold through the offer too, for the least that it asks.
    if (costs.IsEmpty() || shortfall.IsShort()) {
        Zorvan3D_SoundManager::PlaySoundForNotEnoughResource();
        UseSmartShopToCraft(result, shortfall.missing, shortfall.using_);
        return;
    }
    // Four stars make a result of five, which passes. The offer's own callback repeats this test,
    // since that path has returned above.
    if (result->GearStar() > MAX_STARS) return;
    CompleteCraft(result, costs);
}

// The new gear is stored first, then paid for, and only then do the three go.
void Zorvan3D_GearWorkshopUI::CompleteCraft(engine::Ref<Zorvan3D_GearConfigurations> result, const CurrencyBag& paid) {
    const auto gears = Zorvan3D_GameUtils::GearManager();
    const std::string id = gears->SetupForGearJustOwned(result);
    const auto home = engine::Find<Zorvan3D_MainScreenUI>();
    for (const auto& [currency, amount] : paid) {
        Zorvan3D_GameUtils::Charge(currency, amount);
        home->UpdateTextAmountCurrency(currency);
    }
    // Walks over a copy, so the loop holds even if forgetting a gear takes it out of the
    // selection.
    for (const Zorvan3D_GearInfo& gear : std::vector(mCollectionOfGearsWillBeCrafted)) {
        if (Zorvan3D_GameUtils::IsValidForGearInfo(gear)) Forget(gear);
    }
    mCollectionOfGearsWillBeCrafted.clear();
    const Zorvan3D_GearInfo crafted(id, result);
    // The gear joins the list now, but its tile appears when the show ends and calls Setup.
    mListOfOwningGears.push_back(crafted);
    // Everything is stored and paid by this point. Closing the popup in the middle of the show
    // loses the animation and not the gear.
    StartRoutine(ShowEffectWhileCrafting(crafted));
    if (Zorvan3D_GameUtils::IsValidForGearInfo(crafted)) {
        Zorvan3D_FirebaseSDKManager::Instance->TrackEvent_CraftGear(result->GearKind(), result->GearStar());
    }
}

void Zorvan3D_GearWorkshopUI::UseSmartShopToCraft(engine::Ref<Zorvan3D_GearConfigurations> gearConfigurationOfNewGear,
                                                  const CurrencyBag& collectionOfMissingResouces,
                                                  const CurrencyBag& collectionOfUsingResources) {
    const auto offer = Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_SmartShopPopup>();
    if (!offer) return;  // already showing
    // Puts the two bags back together so that both ruby amounts come from the same shortfall the
    // offer describes.
    const Shortfall shortfall{collectionOfMissingResouces, collectionOfUsingResources};
    const int rubies = shortfall.RubyPrice();
    const int rubiesNeeded = shortfall.RubiesNeeded();
    const std::string text = DescribeMissing(collectionOfMissingResouces, *_currencyConfiguration);
    // A copy of the choice as it was when the offer opened, to be held against the live one when
    // the player accepts.
    const std::vector<Zorvan3D_GearInfo> chosen = mCollectionOfGearsWillBeCrafted;
    // The callback runs after this method has returned, so all it needs is captured by value.
    offer->Setup(rubies, text,
                 {this,
                  [this, offer, gearConfigurationOfNewGear, collectionOfUsingResources, rubies, rubiesNeeded, chosen] {
                      const auto save = Save::Instance;
                      // Tested at the press, not when the offer opened. With too few rubies the
                      // ruby shop is shown and the return leaves the offer open, so the player can
                      // buy and press again.
                      if (save->GetAmountCurrencies(Currentcy::Ruby) < rubiesNeeded) {
                          offer->ShowListShopRubyPackage(true);
                          return;
                      }
                      // The three must still be there to be spent, whatever happened while the offer was open.
                      const bool isStillChosen = chosen == mCollectionOfGearsWillBeCrafted &&
                                                 std::ranges::all_of(chosen, [&](const Zorvan3D_GearInfo& gear) {
                                                     return save->HasOwnedGear(gear.GearID());
                                                 });
                      // The comparison above minds the order as well: A, B, C against A, C, B
                      // counts as a changed choice. In that case nothing is charged or made, and
                      // the offer just closes.
                      if (isStillChosen && gearConfigurationOfNewGear->GearStar() <= MAX_STARS) {
                          // The bill joins the ruby price of what is missing with the resources
                          // that the player puts in, so CompleteCraft charges both in one go.
                          CurrencyBag paid;
                          AddToBag(paid, Currentcy::Ruby, rubies);
                          for (const auto& [currency, amount] : collectionOfUsingResources)
                              AddToBag(paid, currency, amount);
                          CompleteCraft(gearConfigurationOfNewGear, paid);
                      }
                      offer->OnClose();
                  }},
                 false);
}

// Plays the show on copies of the three slots: they gather, merge, turn into the new gear and
// leave. Storage was settled before it starts, and its last step rebuilds the list.
engine::Routine Zorvan3D_GearWorkshopUI::ShowEffectWhileCrafting(Zorvan3D_GearInfo newGearInfoAfterCraftedSuccess) {
    if (!Zorvan3D_GameUtils::IsValidForGearInfo(newGearInfoAfterCraftedSuccess)) co_return;
    // Takes away the copies of a show that may still be running, so that this one starts with an
    // empty list.
    ClearCraftShow();
    _imgBlackUIForEffectWhileCrafting->Object().SetActive(true);
    engine::TweenColor(_imgBlackUIForEffectWhileCrafting, _colorBeganCraftEffectForBlackUI, SHOW_FADE_SECONDS);
    const engine::Ref<engine::SceneObject> stage = &_imgBlackUIForEffectWhileCrafting->Object();
    const engine::Vector3 centre = ScreenCentre();
    const int count = static_cast<int>(_listUIsForGearWillBeCrafted.size());
    // With three slots this is 3 / 2 = 1, the second one, and that copy later becomes the new
    // gear.
    const int middle = count / 2;
    for (int i = 0; i < count; ++i) {
        const auto slot = _listUIsForGearWillBeCrafted[static_cast<std::size_t>(i)];
        const engine::Vector3 from = slot->Object().Position();
        // Copies move in place of the slots, so the slots keep their positions for the next craft.
        const auto copy = engine::Instantiate(slot, {.parent = stage, .position = from});
        mCraftShowCopies.push_back(copy);
        auto& object = copy->Object();
        if (i == middle) {
            engine::TweenPosition(&object, centre, SHOW_GATHER_SECONDS);
            continue;
        }
        // With the centre at x = 540, the outer gears wait at 510 and 570 and then slide together.
        const float side = i < middle ? -SHOW_SIDE_OFFSET : SHOW_SIDE_OFFSET;
        engine::Sequence(&object)
            .Append(engine::TweenPosition(&object, centre + engine::Vector3(side, 0.f, 0.f), SHOW_GATHER_SECONDS))
            .AppendInterval(SHOW_GATHER_PAUSE)
            .Append(engine::TweenPosition(&object, centre, SHOW_MERGE_SECONDS));
    }
    _psCraftSuccessEffect->Object().SetActive(true);
    _psCraftSuccessEffect->Object().SetPosition(centre);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psCraftSuccessEffect);
    const auto sounds = Zorvan3D_SoundManager::Instance;
    sounds->Play2DEffectSound(_audioclipForPressCraftButton, Object().Position(), 1.f);
    // The sum equals the outer gears' whole path, 0.7 + 1 + 1 = 2.7 seconds, so the swap below
    // happens when all the copies lie on one another. A new step in their sequence has to be added
    // here too.
    co_await engine::Seconds(SHOW_MERGE_SECONDS + SHOW_GATHER_SECONDS + SHOW_GATHER_PAUSE);

    sounds->Play2DEffectSound(_audioclipForCraftSuccess, Object().Position(), 1.f);
    engine::Ref<Zorvan3D_GearDetailUI> reveal;
    for (std::size_t i = 0; i < mCraftShowCopies.size(); ++i) {
        if (static_cast<int>(i) == middle) {
            reveal = mCraftShowCopies[i];
        } else {
            // Hidden now and destroyed with the rest in ClearCraftShow.
            mCraftShowCopies[i]->Object().SetActive(false);
        }
    }
    if (reveal) {
        reveal->Setup(newGearInfoAfterCraftedSuccess, false);
        auto& object = reveal->Object();
        // The pop returns to the copy's own scale, whatever it is: a scale of 1 goes to 1.25 and
        // back in 0.09 + 0.07 = 0.16 seconds.
        const engine::Vector3 scale = object.LocalScale();
        engine::Sequence(&object)
            .Append(engine::TweenScale(&object, scale * SHOW_POP_SCALE, SHOW_POP_UP_SECONDS))
            .Append(engine::TweenScale(&object, scale, SHOW_POP_DOWN_SECONDS));
    }
    co_await engine::Seconds(SHOW_REVEAL_SECONDS);

    if (reveal) engine::TweenPosition(&reveal->Object(), {centre.x, 0.f, 0.f}, SHOW_LEAVE_SECONDS);
    engine::TweenColor(_imgBlackUIForEffectWhileCrafting, _colorEndCraftEffectForBlackUI, SHOW_LEAVE_SECONDS);
    SetShown(_psCraftSuccessEffect, false);
    // As long as the two tweens above, so the gear has left and the black has faded before
    // everything is cleared.
    co_await engine::Seconds(SHOW_LEAVE_SECONDS);

    ClearCraftShow();
    // Shows the crafted gear in its sorted place, empties the slots and hides the black image.
    Setup(std::vector<Zorvan3D_GearInfo>(mListOfOwningGears));
}

void Zorvan3D_GearWorkshopUI::ClearCraftShow() {
    // The fade is stopped where it stands; the image itself is hidden by the next Setup.
    engine::KillTweens(_imgBlackUIForEffectWhileCrafting);
    for (const auto& copy : mCraftShowCopies) {
        // Its tweens are stopped before the copy is destroyed, or they would go on moving an
        // object that is gone.
        engine::KillTweens(&copy->Object());
        copy->Object().Destroy();
    }
    // Dropping the references lets this be called again at once, as a show's end followed by
    // closing does, without touching a destroyed copy.
    mCraftShowCopies.clear();
    SetShown(_psCraftSuccessEffect, false);
}

}  // namespace Zorvan3D::inline UI
