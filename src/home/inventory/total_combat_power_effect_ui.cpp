/*
 * Computes the total combat power of the equipped weapons, the hero and the gears, and plays a
 * short effect when it changes. SetupWeaponsAndGearsInfo stores the equipment, computes the total
 * from it and compares that with the total kept from the last call. SetupIncreaseTotalCP then
 * fills in the texts, colours and tweens and starts a timer that hides the effect again. A new
 * change restarts that timer, and closing the popup stops it.
 */
#include "home/inventory/total_combat_power_effect_ui.h"

#include "core/config/heroes/heroes_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "core/utils/combat_power.h"
#include "engine/base/scalar.h"
#include "engine/base/text.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui/widgets/text_effect.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_TotalCombatPowerEffectUI);

namespace {

constexpr float COUNTING_SOUND_PITCH = 1.5f;
constexpr const char* FIRST_HERO = "hero_id_1";

struct StaticPower {
    int total = 0;
    int statics = 0;  // before ability bonuses
};

// Gives the hero's full power and the static part that gears build on. With no hero stored as in
// use, the first hero stands in.
StaticPower HeroPower() {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    const auto heroes = Zorvan3D_HeroesManager::Instance;
    std::string id = save->GetIDOfUsingHero();
    if (id.empty()) id = FIRST_HERO;
    const auto hero = heroes->GetHeroConfigurations(id);
    const int level = save->GetHeroUpgradeLevel(id);
    return {Zorvan3D_GameUtils::GetTotalHeroCP(hero, level), Zorvan3D_GameUtils::GetCPFromHeroStatic(hero, level)};
}

}  // namespace

void Zorvan3D_TotalCombatPowerEffectUI::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _totalCPTextEffect, _changedCPText, _totalCPImage, _blackBgImage, _increaseCPColor,
                  _decreaseCPColor, _timeEffectChanged, _iconImage, _increaseCPSprite, _decreaseCPSprite,
                  _dropDuringHomeTutorial, _homeScreenTutorial);
    fields.Need(_totalCPTextEffect, _changedCPText, _totalCPImage, _blackBgImage, _iconImage, _increaseCPSprite,
                _decreaseCPSprite);
}

// Each item's power saturates, and so do these sums.
int Zorvan3D_TotalCombatPowerEffectUI::GetEquippedWeponAndGearTotalCP() const {
    // Before any equipment has been handed over the total is 0, without even the hero's share.
    if (!mWeaponEquippedInfo) return 0;
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // Two sums run side by side: the full power goes into the total, and the static power serves
    // only as the base for the gears.
    int weapons = 0;
    int staticWeapons = 0;
    for (const Zorvan3D_WeaponInfo& weapon : *mWeaponEquippedInfo) {
        if (!Zorvan3D_GameUtils::IsValidForWeaponInfo(weapon)) continue;
        const std::string& id = weapon.WeaponID();
        const AllowanceOfWeaponAttributes allowance =
            save->GetAllowanceOfWeaponAttributes(id).value_or(AllowanceOfWeaponAttributes{});
        const int upgrade = save->GetWeaponUpgradeLevel(id);
        weapons = engine::SaturatingAdd(
            weapons, Zorvan3D_GameUtils::GetTotalWeaponCP(weapon, allowance, upgrade, save->GetWeaponRankingLevel(id),
                                                          save->GetWeaponLimitBreakLevel(id)));
        staticWeapons = engine::SaturatingAdd(
            staticWeapons, Zorvan3D_GameUtils::GetWeaponCPFromStaticAttributes(weapon, allowance, upgrade));
    }
    const StaticPower hero = HeroPower();
    int total = engine::SaturatingAdd(weapons, hero.total);
    if (!mHasGears) return total;
    // Each gear adds its percentage of this one base, so gears do not multiply each other. With a
    // base of 1000, a total of 1200 and gears of 25 and 50 percent, the result is 1200 + 250 + 500
    // = 1950.
    const float base = static_cast<float>(engine::SaturatingAdd(staticWeapons, hero.statics));
    for (const Zorvan3D_GearInfo& gear : mGearEquippedInfo) {
        if (!Zorvan3D_GameUtils::IsValidForGearInfo(gear)) continue;
        total =
            engine::SaturatingAdd(total, engine::ToInt(Zorvan3D_GameUtils::GetTotalPercentOfGear(gear) / 100.f * base));
    }
    return total;
}

void Zorvan3D_TotalCombatPowerEffectUI::SetupWeaponsAndGearsInfo(const Weapons& weaponsInfo, const Gears& gearsInfo,
                                                                 bool isShowEffectCountDown) {
    // The equipment must be stored before the total is computed, since the computation reads these
    // members.
    mWeaponEquippedInfo = weaponsInfo;
    mGearEquippedInfo = gearsInfo;
    mHasGears = true;
    const int total = GetEquippedWeponAndGearTotalCP();
    if (isShowEffectCountDown) {
        // Compared with the total of the previous call, which is replaced only afterwards. Going
        // from 1613 to 1500 gives a change of -113, shown as a decrease.
        const int change = total - mPreviousTotalCP;
        SetupIncreaseTotalCP(total, change, change > 0);
    }
    mPreviousTotalCP = GetEquippedWeponAndGearTotalCP();
}

// The first request of a home scene is its first backpack load, which is no change.
void Zorvan3D_TotalCombatPowerEffectUI::SetupIncreaseTotalCP(int totalCP, int changedCP, bool isIncrease) {
    // True here means that the first request has already been swallowed. This comes before the
    // test for 0, so a first request without a change uses it up as well. The caller still stores
    // the total, which the next change is measured from.
    if (!mIsFirstTime) {
        mIsFirstTime = true;
        return;
    }
    if (changedCP == 0) return;
    const bool isHomeTutorial = _homeScreenTutorial && _homeScreenTutorial->IsActiveInHierarchy();
    engine::RectTransform::Of(Object()).SetAnchoredPosition({0.f, isHomeTutorial ? -_dropDuringHomeTutorial : 0.f});
    Object().SetActive(true);
    // The rules count the total in full with a blank between thousands ("6 230"), while the cards beside it show their
    // power ungrouped ("1613") and shortened from 10,000 on.
    _totalCPTextEffect->UpdateText(totalCP, std::abs(changedCP), isIncrease);
    PlayCountingCPSound();
    // A negative number brings its own minus sign, so only an increase needs a sign added: "+113"
    // or "-113".
    _changedCPText->SetText(isIncrease ? engine::Format("+{}", changedCP) : engine::Format("{}", changedCP));
    _changedCPText->SetColor(isIncrease ? _increaseCPColor : _decreaseCPColor);
    _iconImage->SetSprite(isIncrease ? _increaseCPSprite : _decreaseCPSprite);
    // The old timer must go, or it would cut the new effect short. With 1.6 seconds to show, a
    // second change after 1 second would vanish 0.6 seconds later instead of getting its full
    // time.
    mHideRoutine.Stop();
    mHideRoutine = StartRoutine(HideAfterEffect());
    const engine::Ref<engine::SceneObject> image = &_totalCPImage->Object();
    engine::CompleteTweens(image);
    // The last run left the image at full size, so it is set back to a tenth before growing again.
    // OutBack swings a little past the target before it settles.
    image->SetLocalScale(mOriginSizeBlackOrigin);
    engine::TweenScale(image, mResizeSizeBlackOrigin, DURATION_ANIMATION).Ease(engine::Easing::OutBack);
    engine::CompleteTweens(_blackBgImage);
    _blackBgImage->SetAlpha(0.f);
    engine::TweenAlpha(_blackBgImage, OPACITY_BLACKBACKGROUND, DURATION_ANIMATION);
}

void Zorvan3D_TotalCombatPowerEffectUI::PlayCountingCPSound() const {
    const auto sound = Zorvan3D_SoundManager::Instance;
    // The looping sound gets the length of the text's counting, so the two end together.
    const float seconds = _totalCPTextEffect->EffectDurations();
    sound->PlayLoop2DEffectSound(sound->_audioClipForChangeCP, Object().Position(), seconds, COUNTING_SOUND_PITCH);
}

engine::Routine Zorvan3D_TotalCombatPowerEffectUI::HideAfterEffect() {
    co_await engine::Seconds(_timeEffectChanged);
    // The handle is dropped before hiding, so it does not go on naming a run that is over.
    mHideRoutine = {};
    Object().SetActive(false);
}

void Zorvan3D_TotalCombatPowerEffectUI::OnClose() {
    // Closing early must also stop the timer, or it could hide the effect during a later showing.
    mHideRoutine.Stop();
    mHideRoutine = {};
    Object().SetActive(false);
    Zorvan3D_BasePopup::OnClose();
}

}  // namespace Zorvan3D::inline UI
