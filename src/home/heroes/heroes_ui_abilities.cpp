// Ability bonuses: what they add to the shown stats, the milestone icons, and the panel in which one is chosen.

#include "core/config/heroes/heroes_manager.h"
#include "core/flow/backbutton_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "home/heroes/hero_ab_ui.h"
#include "home/heroes/heroes_ui.h"
#include "services/remote/firebase_sdk_manager.h"
#include "ui/widgets/header_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// Adds up what a hero's abilities give to the shown health and damage, and runs the panel in which
// one option of a toggle is previewed and stored. SetupBonusAB runs within the refresh of a hero
// and leaves its sums in mBonusHealthFromABHero and mBonusDamageFromABHero, which ShowValues reads
// right after. SetupDetailBonusABHero opens the panel and keeps its toggle in mToggleHeroAB, on
// which PreviewOption and OnSelectToggle then work. A preview changes the panel alone, while
// OnSelectToggle writes to the save. Closing the panel refreshes the hero, so a new choice reaches
// the shown values only then.
constexpr float PANEL_CLOSE_SECONDS = 0.25f;
const engine::Vector3 UNFLIPPED{1.f, 1.f, 1.f};
// A negative x scale mirrors the image, so one two-option sprite can point to either option.
const engine::Vector3 FLIPPED{-1.f, 1.f, 1.f};

// Only immediate health and damage abilities change what this screen shows.
void AddToShownBonus(const HeroAB& ability, float& health, float& damage) {
    if (ability.HeroConditionToAffectForAbility() != HeroConditionToAffectForAbility::AffectImmediate) return;
    // Both sums are fractions, not points: ShowValues multiplies the base health by one and adds
    // the other to a damage fraction, so a BaseValue of 0.25 stands for 25 percent.
    if (ability.HeroAbilityType() == HeroAbilityType::Damage) damage += ability.BaseValue();
    if (ability.HeroAbilityType() == HeroAbilityType::MaxHP) health += ability.BaseValue();
}

// Builds the key of an ability's description. For a hero "h" and a toggle activated at 5, option 1
// gives "h_lv5_1" if the toggle has several abilities, and plain "h_lv5" if not.
std::string DescriptionID(const std::string& heroID, const TonggleHeroAB& toggle, int option) {
    const std::string id = heroID + "_lv" + std::to_string(toggle.UpgradeLevelToActivated());
    return toggle.HasMultiAbilitiesForTongleHeroAB() ? id + "_" + std::to_string(option) : id;
}

void SetIcon(const engine::Ref<engine::Image>& image, engine::Ref<engine::Sprite> sprite) {
    image->SetSprite(sprite);
}

void SetScale(const engine::Ref<engine::Image>& image, engine::Vector3 scale) {
    image->Object().SetLocalScale(scale);
}

}  // namespace

// The viewed hero goes before the selected one; an mIndexViewHero of -1 means that none is being
// viewed.
engine::Ref<Zorvan3D_HeroABConfigurations> Zorvan3D_HeroesUI::GetHeroABConfigurations() const {
    const auto hero = ConfigurationAt(mIndexViewHero != -1 ? mIndexViewHero : mIndexSelectedHero);
    return hero ? hero->HeroABConfigurations() : nullptr;  // none before a hero is selected
}

// A choice that names no option of its toggle reads as the first one.
int Zorvan3D_HeroesUI::StoredChoice(const std::string& heroID, int toggle) const {
    const int choice =
        Zorvan3D_SaveAndLoadDataManager::Instance->GetIndexOfChoosedHeroABForTonggleHeroAB(heroID, toggle);
    const int hero = GetIndexHero(heroID);
    const auto configuration = ConfigurationAt(hero);
    const auto abilities = configuration ? configuration->HeroABConfigurations() : nullptr;
    // The range is tested before the list is indexed below, where a negative toggle cast to an
    // unsigned index would become a huge one.
    if (!abilities || toggle < 0 || toggle >= static_cast<int>(abilities->ListTonggleHeroA().size())) return 0;
    const int options =
        static_cast<int>(abilities->ListTonggleHeroA()[static_cast<std::size_t>(toggle)].ListHeroAB().size());
    // A stored 2 on a toggle with two options reads as 0. A toggle without options gives 0 as
    // well, so a caller must still test for an empty list before it uses the result as an index.
    return choice >= 0 && choice < options ? choice : 0;
}

void Zorvan3D_HeroesUI::SetupBonusAB() {
    SetupBonusAB(mIndexViewHero != -1 ? mIndexViewHero : mIndexSelectedHero);
}

// For the hero being refreshed, whichever hero the screen viewed before.
void Zorvan3D_HeroesUI::SetupBonusAB(int indexHero) {
    const auto hero = ConfigurationAt(indexHero);
    if (!hero) return;
    const auto& toggles = hero->HeroABConfigurations()->ListTonggleHeroA();
    if (toggles.empty()) return;
    const std::string& heroID = hero->HeroID();

    // Summed in locals and assigned at the end, so that refreshing the same hero again does not
    // add his bonuses twice.
    float health = 0.f;
    float damage = 0.f;
    if (!toggles[0].ListHeroAB().empty()) {
        const HeroAB& own = toggles[0].ListHeroAB()[0];
        SetIcon(_bonusAttributeOnUpgradeUIIcon,
                Zorvan3D_HeroesManager::Instance->GetSpriteABHeroIcon(own.HeroAbilityType()));
        _descriptionBonusAttributeOnUpgradeUIText->SetText(Zorvan3D_HeroesManager::Instance->GetHeroABDescription(
            heroID + "_lv" + std::to_string(toggles[0].UpgradeLevelToActivated()), own.BaseValue(), own.AffectValue()));
        // The first toggle counts whatever the hero's level, and for a locked hero too. The later
        // toggles count only once they are reached.
        AddToShownBonus(own, health, damage);
    }
    SetShown(_lockedBonusAttributeOnUpgradeIconTfm, !mIsUnlock);
    SetShown(_lockedHealthIconTfm, !mIsUnlock);
    SetShown(_lockedDamageIconTfm, !mIsUnlock);

    // Icon 0 stands for toggle 1, since toggle 0 was handled above. The shorter list ends the
    // loop: with three icons and three toggles, icons 0 and 1 are set up and icon 2 is left as it
    // was.
    for (std::size_t i = 0; i < _heroABUI.size() && i + 1 < toggles.size(); ++i) {
        const TonggleHeroAB& toggle = toggles[i + 1];
        const int activation = toggle.UpgradeLevelToActivated();
        const int choice = StoredChoice(heroID, static_cast<int>(i + 1));
        // Levels are stored from zero but activation levels count from one, so a toggle activated
        // at 5 opens at stored level 4. The refresh must therefore set mCurrentLevelHero before it
        // calls this method.
        const bool isUnlocked = mIsUnlock && mCurrentLevelHero + 1 >= activation;
        // True on a refresh after the panel was closed, for the hero and the toggle that it was
        // opened with, if the stored choice now differs from the one noted at opening.
        const bool isSwap = mIsBackFromDetailBonusHeroAB && indexHero == mPreviewIndexHero &&
                            activation == mToggleHeroAB.UpgradeLevelToActivated() &&
                            choice != mIndexHeroABThisUpgradeLevelBeforeChange;
        // Cleared once a swap is found, so that the next refresh does not report the same swap
        // again.
        if (isSwap) mIsBackFromDetailBonusHeroAB = false;
        _heroABUI[i]->SetupABHeroIcon(toggle, isUnlocked, choice, isSwap);
        _heroABUI[i]->SetScrollViewForOverrideDragEvent(_heroesABScrollView);
        if (isUnlocked && !toggle.ListHeroAB().empty()) {
            AddToShownBonus(toggle.ListHeroAB()[static_cast<std::size_t>(choice)], health, damage);
        }
    }
    mBonusHealthFromABHero = health;
    mBonusDamageFromABHero = damage;
}

// Finds the panel's toggle by its activation level and returns its place in the hero's list, which
// is the number under which the save keeps the choice.
int Zorvan3D_HeroesUI::ToggleIndexOfPanel() const {
    const auto abilities = GetHeroABConfigurations();
    return abilities ? abilities->GetIndexOfTongleHeroAB_BasedOnUpgradingLevel(mUpgradeLevelToActivated) : 0;
}

// An option outside the toggle's list leaves the present text standing.
void Zorvan3D_HeroesUI::ShowPanelText(int heroIndex, int option) {
    const auto hero = ConfigurationAt(heroIndex);
    const auto& options = mToggleHeroAB.ListHeroAB();
    if (!hero || option < 0 || option >= static_cast<int>(options.size())) return;
    const HeroAB& ability = options[static_cast<std::size_t>(option)];
    _bonusText->SetText(Zorvan3D_HeroesManager::Instance->GetHeroABDescription(
        DescriptionID(hero->HeroID(), mToggleHeroAB, option), ability.BaseValue(), ability.AffectValue()));
}

void Zorvan3D_HeroesUI::SetupDetailBonusABHero(const TonggleHeroAB& toggleHeroAB) {
    SetShown(_renderHeroTfm, false);
    mToggleHeroAB = toggleHeroAB;
    mUpgradeLevelToActivated = toggleHeroAB.UpgradeLevelToActivated();
    // Read before mIndexViewHero is changed further down, because the rest of this method still
    // needs the hero with which the panel was opened.
    const int hero = mIndexViewHero != -1 ? mIndexViewHero : mIndexSelectedHero;
    mPreviewIndexHero = hero;

    SetShown(_detailBonusABHeroTfm, true);
    const auto stack = Zorvan3D_BackbuttonManager::Instance;
    // The back button closes the panel through OnCloseDetaiLBonusABHero, so that way out refreshes
    // the hero too.
    stack->PushAction({std::string(Class().name) + _detailBonusABHeroTfm->Name(),
                       {this, &Zorvan3D_HeroesUI::OnCloseDetaiLBonusABHero}});
    engine::Find<Zorvan3D_HeaderUI>()->ChangeRenderModeCanvasHeader(false);
    SetShown(_agentTfm, false);

    const bool isFull = mIsUnlock && mCurrentLevelHero + 1 >= mUpgradeLevelToActivated;
    // With an owned hero, lookups from here on fall to mIndexSelectedHero, which is also the hero
    // for whom OnSelectToggle stores. A locked hero stays the viewed one.
    mIndexViewHero = mIsUnlock ? -1 : hero;
    SetShown(_activeDetailBonusABHeroButton, isFull);
    ShowChoiceInUse(isFull);
    _detailBonusABRect->SetLength(1, isFull ? HEIGHT_DETAIL_BONUS : HEIGHT_DETAIL_BONUS_PREVIEW);

    const auto& options = toggleHeroAB.ListHeroAB();
    const bool isTwo = options.size() >= 2;
    const auto heroConfiguration = ConfigurationAt(hero);
    int choice = 0;
    if (mIsUnlock && heroConfiguration) {
        choice = StoredChoice(heroConfiguration->HeroID(), ToggleIndexOfPanel());
        // Kept for SetupBonusAB, which compares it with the stored choice after the panel closes
        // to tell whether the icon has to swap.
        mIndexHeroABThisUpgradeLevelBeforeChange = choice;
        // This mark goes on the option that is not in use: a stored choice of 1 shows it on the
        // first option and hides it on the second. Below the activation level neither has it.
        SetShown(_bonusHeroToggleUI1._selectedBonusTfm, choice != 0 && isFull);
        SetShown(_bonusHeroToggleUI2._selectedBonusTfm, choice != 1 && isFull);
        SetScale(_toggleItemBonusImage, isTwo && choice == 1 ? FLIPPED : UNFLIPPED);
    } else {
        SetShown(_bonusHeroToggleUI1._selectedBonusTfm, false);
        SetShown(_bonusHeroToggleUI2._selectedBonusTfm, false);
        SetScale(_toggleItemBonusImage, UNFLIPPED);
        if (!mIsUnlock) mIndexViewToggle = 0;
    }
    _toggleItemBonusImage->SetSprite(isTwo ? _toggleTwoItemBonusSprite : _toggleOneItemBonusSprite);
    // What the choose button stores, until the player previews another option.
    mIndexPreviewToggle = choice;

    if (!options.empty()) {
        SetIcon(_bonusHeroToggleUI1._bonusHeroIcon,
                Zorvan3D_HeroesManager::Instance->GetSpriteABHeroIcon(options[0].HeroAbilityType()));
    }
    SetShown(_bonusHeroToggleUI2._bonusHeroIcon, isTwo);
    // A one-option toggle has no second option to preview or choose.
    SetShown(_bonusHeroToggleUI2._selectBonusABHero, isTwo);
    if (isTwo) {
        SetIcon(_bonusHeroToggleUI2._bonusHeroIcon,
                Zorvan3D_HeroesManager::Instance->GetSpriteABHeroIcon(options[1].HeroAbilityType()));
    }
    ShowPanelText(hero, choice);
}

// Changes only the panel and mIndexPreviewToggle, which OnSelectToggle later stores. An option
// past the end of the list is ignored, so option 1 of a one-option toggle does nothing.
void Zorvan3D_HeroesUI::PreviewOption(int option) {
    const auto& options = mToggleHeroAB.ListHeroAB();
    if (option >= static_cast<int>(options.size())) return;
    const int hero = mIndexViewHero != -1 ? mIndexViewHero : mIndexSelectedHero;
    SetScale(_toggleItemBonusImage, option == 0 ? UNFLIPPED : FLIPPED);
    mIndexPreviewToggle = option;
    const auto heroConfiguration = ConfigurationAt(hero);
    if (mIsUnlock && heroConfiguration) {
        const int choice = StoredChoice(heroConfiguration->HeroID(), ToggleIndexOfPanel());
        // Going back to the stored option brings its in-use mark back, and another option brings
        // the button to choose it. A locked hero skips this and keeps what the opening set.
        ShowChoiceInUse(choice == option && mCurrentLevelHero + 1 >= mUpgradeLevelToActivated);
    }
    // The text of a single option has been on the panel since it opened.
    if (options.size() < 2) return;
    ShowPanelText(hero, option);
}

// The mark and the button exclude each other, so a choice already in use cannot be chosen again.
void Zorvan3D_HeroesUI::ShowChoiceInUse(bool isInUse) {
    SetShown(_selectedToggleTfm, isInUse);
    SetShown(_activeToggleButton, !isInUse);
}

void Zorvan3D_HeroesUI::OnSelectToggle() {
    // The button is only shown on a reached toggle of an owned hero; a press that slips through stores nothing.
    if (!mIsUnlock || mCurrentLevelHero + 1 < mUpgradeLevelToActivated) return;
    const int options = static_cast<int>(mToggleHeroAB.ListHeroAB().size());
    // A preview index outside the list falls back to the first option, as StoredChoice does on
    // reading.
    const int choice = mIndexPreviewToggle >= 0 && mIndexPreviewToggle < options ? mIndexPreviewToggle : 0;
    mIndexViewToggle = choice;
    const int toggle = ToggleIndexOfPanel();
    // The hero's ID and the toggle's index belong together here: opening the panel on an owned
    // hero set mIndexViewHero to -1, so ToggleIndexOfPanel looked the toggle up in the selected
    // hero's list.
    Zorvan3D_SaveAndLoadDataManager::Instance->UpdateIndexOfChoosedHeroABForTonggleHeroAB(mSelectectedHeroID, toggle,
                                                                                          choice);
    ShowChoiceInUse(true);
    SetShown(_bonusHeroToggleUI1._selectedBonusTfm, choice != 0);
    SetShown(_bonusHeroToggleUI2._selectedBonusTfm, choice != 1);
    Zorvan3D_FirebaseSDKManager::Instance->TrackEvent_TonggleABOfHero(mSelectectedHeroID, toggle, choice);
}

void Zorvan3D_HeroesUI::OnCloseDetaiLBonusABHero() {
    // Set before the refresh below, because SetupBonusAB reads it there to find a swap.
    mIsBackFromDetailBonusHeroAB = true;
    SetShown(_renderHeroTfm, true);
    if (mIndexViewHero != -1) {
        SetupDataHeroShowOnDetailHeroAndUpgradeUI(mIndexViewHero, mViewHeroID, false, false);
    } else {
        SetupDataHeroShowOnDetailHeroAndUpgradeUI(mIndexSelectedHero, mSelectectedHeroID, false, false);
    }
    SetShown(_detailBonusABHeroTfm, false);
    engine::TweenScale(&_rtfmHeroShowOnUI_0->Object(), HERO_SCALE_SIZE_UPGRADING_UI, PANEL_CLOSE_SECONDS);
    engine::Find<Zorvan3D_HeaderUI>()->ChangeRenderModeCanvasHeader(true);
    SetShown(_agentTfm, true);
}

}  // namespace Zorvan3D::inline UI
