// Set-up, the lookups of heroes, models and cards, and the wiring.

#include "home/heroes/heroes_ui.h"

#include "core/config/economy/currency_configuration.h"
#include "core/config/heroes/heroes_manager.h"
#include "core/flow/backbutton_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/screen_geometry.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/heroes/detail_hero_ui.h"
#include "home/heroes/hero_ab_ui.h"
#include "home/heroes/hero_show_on_ui.h"
#include "home/inventory/inventory_ui.h"
#include "home/screen/main_screen_ui.h"
#include "home/weapon_detail/upgrade_button_ui.h"
#include "ui/widgets/on_click.h"
#include "ui/widgets/show.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_HeroesUI);

void Zorvan3D_HeroesUI::HeroShowOnUI::Describe(engine::Fields& fields) {
    // The id is not among the needed fields: GetIndexHero compares it, while ModelAt goes by
    // position alone.
    ENGINE_FIELDS(fields, _idHero, _heroShowOnUIView);
    fields.Need(_heroShowOnUIView);
}

void Zorvan3D_HeroesUI::BonusHeroToggleUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _selectBonusABHero, _bonusHeroIcon, _selectedBonusTfm);
    fields.Need(_selectBonusABHero, _bonusHeroIcon, _selectedBonusTfm);
}

void Zorvan3D_HeroesUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _heroShowOnUI, _heroABUI, _detailHeroUI, _heroOnUpgradeUITfm, _renderHeroTfm,
                  _rtfmHeroShowOnUI_0, _rtfmHeroShowOnUI_1, _localAnchorPosOfHeroDescription,
                  _originalLocalScaleOfHeroDescription, _heroDescriptionRtfm, _upgradeButton, _infoHeroButton,
                  _unlockHeroButton, _unlockHeroButtonOnUpgradeUI, _priceUnlockHeroTextOnUpgradeUI, _agentTfm,
                  _heroesABScrollView, _upgradeHeroTopUITfm, _upgradeHeroBottomUITfm, _nextHeroBtn, _previousHeroBtn,
                  _closeUpgradeUIBtn, _upgradeButtonUI, _maxUpgradeTfm, _healthBonusAttributeOnUpgradeUIText,
                  _damageBonusAttributeOnUpgradeUIText, _healthUpgradeBonusAttributeOnUpgradeUIText,
                  _damageUpgradeBonusAttributeOnUpgradeUIText, _healthTextEffect, _damageTextEffect, _multiplyLevelText,
                  _multiplyNameHeroText, _multiplyLevelImageFill, _bonusAttributeOnUpgradeUIIcon,
                  _descriptionBonusAttributeOnUpgradeUIText, _lockedBonusAttributeOnUpgradeIconTfm,
                  _lockedHealthIconTfm, _lockedDamageIconTfm, _upgradeFX, _priceUnlockHeroText, _currencyConfiguration,
                  _bgUnlockHero, _bgUnlockNewHero, _unlockedHeroFX, _detailBonusABHeroTfm, _bonusHeroToggleUI1,
                  _bonusHeroToggleUI2, _closeDetailBonusABHeroButton, _activeDetailBonusABHeroButton, _bonusText,
                  _toggleItemBonusImage, _toggleOneItemBonusSprite, _toggleTwoItemBonusSprite, _activeToggleButton,
                  _selectedToggleTfm, _detailBonusABRect, _upgradeBonusColor, _upgradeFadedBonusColor,
                  _audipClipForUnlockNewABHero);
    // These belong to the hero area of the page itself; the next call names those of the upgrade
    // view and the ability panel.
    fields.Need(_heroShowOnUI, _detailHeroUI, _renderHeroTfm, _rtfmHeroShowOnUI_0, _rtfmHeroShowOnUI_1,
                _heroDescriptionRtfm, _upgradeButton, _infoHeroButton, _unlockHeroButton, _agentTfm,
                _priceUnlockHeroText);
    // The colours and the description's anchor and scale have defaults in the class and are not
    // listed. The two option structs name their needed fields in their own Describe.
    fields.Need(_heroABUI, _heroOnUpgradeUITfm, _heroesABScrollView, _upgradeHeroTopUITfm, _upgradeHeroBottomUITfm,
                _nextHeroBtn, _previousHeroBtn, _closeUpgradeUIBtn, _upgradeButtonUI, _maxUpgradeTfm,
                _unlockHeroButtonOnUpgradeUI, _priceUnlockHeroTextOnUpgradeUI, _healthBonusAttributeOnUpgradeUIText,
                _damageBonusAttributeOnUpgradeUIText, _healthUpgradeBonusAttributeOnUpgradeUIText,
                _damageUpgradeBonusAttributeOnUpgradeUIText, _healthTextEffect, _damageTextEffect,
                _bonusAttributeOnUpgradeUIIcon, _descriptionBonusAttributeOnUpgradeUIText,
                _lockedBonusAttributeOnUpgradeIconTfm, _lockedHealthIconTfm, _lockedDamageIconTfm, _upgradeFX,
                _currencyConfiguration, _bgUnlockHero, _bgUnlockNewHero, _unlockedHeroFX, _detailBonusABHeroTfm,
                _closeDetailBonusABHeroButton, _activeDetailBonusABHeroButton, _bonusText, _toggleItemBonusImage,
                _toggleOneItemBonusSprite, _toggleTwoItemBonusSprite, _activeToggleButton, _selectedToggleTfm,
                _detailBonusABRect);
}

void Zorvan3D_HeroesUI::OnFirstFrame() {
    // Has to come first: until it has run, the selected index is still -1 and the level 0.
    Setup();
    RegisterListener();
    // The used hero stands on the stage from the start; the inventory gives him a weapon when it has one.
    SetupMultipleHeroOnInventory(nullptr);
    const float ratio = Zorvan3D_GameUtils::GetRatioSreenSizeCompareToDefaultScreenSize();
    // Only enlarges: a ratio of 1.2 takes a scale of 1 to 1.2, while 0.8 changes nothing. It
    // multiplies the present scale, so a second run would enlarge the stage again.
    if (ratio > 1.f) _renderHeroTfm->SetLocalScale(_renderHeroTfm->LocalScale() * ratio);
    // The resting places of the two gain labels, relative to their parents, kept for the tweens
    // that move them.
    mUpgradeHealthPosition = _healthUpgradeBonusAttributeOnUpgradeUIText->Object().LocalPosition();
    mUpgradeDamagePosition = _damageUpgradeBonusAttributeOnUpgradeUIText->Object().LocalPosition();
}

void Zorvan3D_HeroesUI::RegisterListener() {
    OnClick(_upgradeButton, this, &Zorvan3D_HeroesUI::OnPointerDown_ShowUpgradeHeroUI);
    OnClick(_infoHeroButton, this, &Zorvan3D_HeroesUI::OnPointerDown_ShowUpgradeHeroUI);
    OnClick(_closeUpgradeUIBtn, this, [this] {
        OnClose();
        // The view is closed directly, so its entry must also leave the back button's stack. The
        // key is the class name and has to equal the one under which the view was put there.
        Zorvan3D_BackbuttonManager::PopUIFromStack(std::string(Class().name));
    });
    _upgradeButtonUI->RegisterListenerUpgradeButton(this, &Zorvan3D_HeroesUI::UpgradeThisHero);
    OnClick(_previousHeroBtn, this, &Zorvan3D_HeroesUI::PreviousHero);
    OnClick(_nextHeroBtn, this, &Zorvan3D_HeroesUI::NextHero);
    OnClick(_unlockHeroButton, this, &Zorvan3D_HeroesUI::UnlockHero);
    OnClick(_unlockHeroButtonOnUpgradeUI, this, &Zorvan3D_HeroesUI::UnlockHero);
    OnClick(_closeDetailBonusABHeroButton, this, [this] {
        OnCloseDetaiLBonusABHero();
        // The panel opens on top of the view and has an entry of its own: the class name followed
        // by the name of the panel object. Renaming that object in the scene changes the key.
        Zorvan3D_BackbuttonManager::PopUIFromStack(std::string(Class().name) + _detailBonusABHeroTfm->Name());
    });
    // The two option buttons only preview, passing 0 and 1 to PreviewOption; the choice itself is
    // made with _activeToggleButton.
    OnClick(_bonusHeroToggleUI1._selectBonusABHero, this, &Zorvan3D_HeroesUI::OnSelectToggleHero1);
    OnClick(_bonusHeroToggleUI2._selectBonusABHero, this, &Zorvan3D_HeroesUI::OnSelectToggleHero2);
    OnClick(_activeToggleButton, this, &Zorvan3D_HeroesUI::OnSelectToggle);
}

int Zorvan3D_HeroesUI::HeroCount() const {
    // The configurations decide how many heroes there are, not the models or cards placed in the
    // scene. The count is signed so that it can be compared with an index of -1.
    return static_cast<int>(Zorvan3D_HeroesManager::Instance->GetListHeroConfigurations().size());
}

engine::Ref<Zorvan3D_HeroConfigurations> Zorvan3D_HeroesUI::ConfigurationAt(int index) const {
    // Null also answers -1, the value for no hero. With five heroes, 0 to 4 are valid and 5
    // already gives null.
    if (index < 0 || index >= HeroCount()) return nullptr;
    return Zorvan3D_HeroesManager::Instance->GetListHeroConfigurations()[static_cast<std::size_t>(index)];
}

bool Zorvan3D_HeroesUI::IsOwnedOrDefault(int index) const {
    const auto hero = ConfigurationAt(index);
    // An index outside the list counts as not owned.
    if (!hero) return false;
    // The default hero passes by its id alone, without asking the save data.
    return hero->HeroID() == DEFAULT_HERO_ID || Zorvan3D_SaveAndLoadDataManager::Instance->HasOwnedHero(hero->HeroID());
}

engine::Ref<Zorvan3D_HeroShowOnUI> Zorvan3D_HeroesUI::ModelAt(int index) const {
    // Bounded by the models of the scene, not by HeroCount(), so a valid hero index still gives
    // null if the scene has fewer models.
    if (index < 0 || index >= static_cast<int>(_heroShowOnUI.size())) return nullptr;
    return _heroShowOnUI[static_cast<std::size_t>(index)]._heroShowOnUIView;
}

engine::Ref<Zorvan3D_DetailHeroUI> Zorvan3D_HeroesUI::CardAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_detailHeroUI.size())) return nullptr;
    return _detailHeroUI[static_cast<std::size_t>(index)];
}

int Zorvan3D_HeroesUI::GetIndexHero(const std::string& heroID) const {
    // The first model with the id wins. As models, cards and configurations share one order, the
    // result serves for all three, and -1 becomes null in the lookups above.
    for (std::size_t i = 0; i < _heroShowOnUI.size(); ++i) {
        if (_heroShowOnUI[i]._idHero == heroID) return static_cast<int>(i);
    }
    return -1;
}

Zorvan3D_InventoryUI& Zorvan3D_HeroesUI::InventoryUI() {
    // Looked up on first use and then kept. The result is a reference, so call this only where the
    // inventory is in the scene.
    if (!mInventoryUI) mInventoryUI = engine::Find<Zorvan3D_InventoryUI>();
    return *mInventoryUI;
}

Zorvan3D_MainScreenUI& Zorvan3D_HeroesUI::MainScreenUI() {
    // Found and kept in the same way, with the same need for the main screen to be present.
    if (!mMainScreenUI) mMainScreenUI = engine::Find<Zorvan3D_MainScreenUI>();
    return *mMainScreenUI;
}

void Zorvan3D_HeroesUI::Setup() {
    // Written before the loop asks who is owned, so that with new save data the default hero's
    // model and card already appear unlocked.
    if (!Zorvan3D_SaveAndLoadDataManager::Instance->HasOwnedHero(DEFAULT_HERO_ID)) {
        Zorvan3D_SaveAndLoadDataManager::Instance->UpdateOwnershipStatusForHero(
            DEFAULT_HERO_ID, Zorvan3D_SaveAndLoadDataManager::GetSecurityCompareValueInRuntimeFor_OwnHero());
    }
    const int count = HeroCount();
    for (int i = 0; i < count; ++i) {
        const std::string& heroID = ConfigurationAt(i)->HeroID();
        const bool isOwned = Zorvan3D_SaveAndLoadDataManager::Instance->HasOwnedHero(heroID);
        // The model and the card are used without a null test: the scene must hold at least as
        // many of each as there are configurations.
        ModelAt(i)->ChangeToUnlockMaterial(isOwned);
        const auto card = CardAt(i);
        card->SetupUnlockHero(isOwned);
        card->Object().SetActive(true);
        card->SetupDetailHero(i, heroID);
        // Only the selected hero fills the detail and upgrade views. If no configuration has this
        // id, the index and the level keep their earlier values.
        if (heroID == mSelectectedHeroID) {
            mIndexSelectedHero = i;
            mCurrentLevelHero = Zorvan3D_SaveAndLoadDataManager::Instance->GetHeroUpgradeLevel(heroID);
            // Both flags are false: the hero is selected rather than merely viewed, and no level
            // has just been gained.
            SetupDataHeroShowOnDetailHeroAndUpgradeUI(i, heroID, false, false);
        }
    }
    // Hides the cards left over: with five heroes and seven cards, those at 5 and 6. Surplus
    // models are not touched.
    for (int i = count; i < static_cast<int>(_detailHeroUI.size()); ++i) SetShown(CardAt(i), false);
}

}  // namespace Zorvan3D::inline UI
