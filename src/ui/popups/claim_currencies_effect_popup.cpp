/*
 * Keeps a stock of hidden icons for each kind of reward and reuses it for each claim. OnCreate
 * copies the templates once. After that, the public Show methods only choose an icon list and an
 * animator, pack the rest into a Flight and pass it to PerformClaimEffect, which hands the idle
 * icons to Fly. An icon's active flag is the only record of whether it is in use: Fly sets it and
 * the landing clears it. The two hook handlers open the popup through the popup manager, ask it
 * where the bar is and start the flight there.
 */
#include "ui/popups/claim_currencies_effect_popup.h"

#include "core/utils/reward_effects.h"
#include "engine/animation/animator.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/screen_point.h"
#include "ui/widgets/wallet_ui.h"

namespace Zorvan3D::inline UI {

using engine::Vector3;

namespace {

// Applies to each entry of _listCurrencyEffects; the medal, exp and energy icons take their number
// from _commonAmountEffectsWillBeSpawned instead.
constexpr int ICONS_PER_CURRENCY = 15;
// Canvas units, where a scatter of a few units would not show: the icons spread about as far as a tile is wide, in
// the canvas's plane only.
constexpr float BURST_REACH = 280.f;
// A factor on the icon's own scale, not an absolute size: an icon scaled to 2 lands at 1.4.
constexpr float LANDING_SCALE = 0.7f;

// Fractions of the whole flight: the shortest two, and the longest, make the first and the last landing.
constexpr float SHORTEST_BURST = 0.4f;
constexpr float LONGEST_BURST = 0.6f;
// 0.7 - 0.4 = 0.3 here and 1.1 - 0.6 = 0.5 below, so a change to either landing constant moves the
// homing range and leaves the burst alone.
constexpr float SHORTEST_HOMING = Zorvan3D_ClaimCurrenciesEffectPopup::FIRST_LANDING - SHORTEST_BURST;
constexpr float LONGEST_HOMING = Zorvan3D_ClaimCurrenciesEffectPopup::LAST_LANDING - LONGEST_BURST;

// Angles for one pass of the endless spin. Around z this is two to three full turns (720 to 1080),
// while x and y get less, so the icons tumble out of step with each other.
Vector3 RandomTumble(engine::RandomStream& random) {
    return {random.Range(150.f, 540.f), random.Range(150.f, 540.f), random.Range(720.f, 1080.f)};
}

// What a claim elsewhere in the game flies: icons of one layer, leaving together.
constexpr auto ICON_LAYER = "UI";
constexpr float DELAY_BETWEEN_ICONS = 0.f;

// Every scene's popup registry lists the fly-in popup, so both are there wherever a reward is granted.
engine::Ref<Zorvan3D_ClaimCurrenciesEffectPopup> ShowClaimPopup() {
    // The second argument includes a popup that is already showing. This one never closes itself,
    // so without it the second claim in a scene would find no hidden popup and get null, which
    // both handlers dereference.
    return Zorvan3D_PopupManager::Instance->ShowAndGetPopupComponent<Zorvan3D_ClaimCurrenciesEffectPopup>(true, true);
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_ClaimCurrenciesEffectPopup);

ENGINE_ON_HOOK(Zorvan3D_GameUtils::OnFlyClaimedCurrency, [](Currentcy currency, engine::Vector3 from, float seconds) {
    const auto popup = ShowClaimPopup();
    const engine::Vector3 bar = popup->GetPositionOfCurrencyBar(currency);
    popup->ShowClaimCurrencyEffect(currency, from, bar, seconds, DELAY_BETWEEN_ICONS, ICON_LAYER);
});

ENGINE_ON_HOOK(Zorvan3D_GameUtils::OnFlyClaimedEnergy, [](engine::Vector3 from, float seconds) {
    const auto popup = ShowClaimPopup();
    const engine::Vector3 bar = popup->GetPositionOfEnergyBar();
    popup->ShowClaimEnergyResource(from, bar, seconds, DELAY_BETWEEN_ICONS, ICON_LAYER);
});

void FlyClaimedCurrency(Currentcy currency, engine::Vector3 from, float seconds) {
    Zorvan3D_PopupManager::Instance->StartRoutine(
        Zorvan3D_GameUtils::ShowEffectForClaimedCurrencies(currency, from, seconds));
}

void FlyClaimedEnergy(engine::Vector3 from) {
    Zorvan3D_PopupManager::Instance->StartRoutine(Zorvan3D_GameUtils::ShowEffectForClaimedEnergyResource(from));
}

void Zorvan3D_ClaimCurrenciesEffectPopup::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _tfmPositionOfRubyBar, _tfmPositionOfCoinBar, _tfmPositionOfIntentoryBar,
                  _tfmPositionOfExpBar, _tfmPositionOfButtonElitePass, _tfmPositionOfEnergyBar);
    ENGINE_FIELDS(fields, _listCurrencyEffects, _templateMedalToken, _templateExpToken, _templateEnergyResource,
                  _commonAmountEffectsWillBeSpawned);
    ENGINE_FIELDS(fields, _mAnimOfCoinBar, _mAnimOfRubyBar, _animOfButtonElitePass, _animOfExpBar, _animOfEnergyBar);
    // The bars and animators are not listed because they may be null: PositionOf has a fallback
    // place, and a landing skips a null pulse.
    fields.Need(_listCurrencyEffects, _templateMedalToken, _templateExpToken, _templateEnergyResource);
}

// A screen that covers the header shows its own balances, and a claim flies to what the player sees.
auto Zorvan3D_ClaimCurrenciesEffectPopup::BarOf(Currentcy currencyKind) const -> Place {
    if (const auto wallet = engine::Find<Zorvan3D_WalletUI>()) {
        // A wallet without a bar for this currency falls through to the popup's own places.
        if (const Place bar = wallet->BarOf(currencyKind)) return bar;
    }
    switch (currencyKind) {
        case Currentcy::Coin:
            return _tfmPositionOfCoinBar;
        case Currentcy::Ruby:
            return _tfmPositionOfRubyBar;
        // Null here makes HasCurrencyBar false and sends the flight to the corner that PositionOf
        // returns.
        case Currentcy::RealMonney:
        case Currentcy::None:
            return nullptr;
        // Any currency not named above shares the inventory bar, so a new one needs a case only if
        // it has a bar of its own.
        default:
            return _tfmPositionOfIntentoryBar;
    }
}

// Looks in the same order as BarOf, wallet first and then the popup's own animators. Null is a
// valid answer and means that the landing plays nothing.
auto Zorvan3D_ClaimCurrenciesEffectPopup::PulseOf(Currentcy currencyKind) const -> Pulse {
    if (const auto wallet = engine::Find<Zorvan3D_WalletUI>()) {
        if (const Pulse pulse = wallet->PulseOf(currencyKind)) return pulse;
    }
    if (currencyKind == Currentcy::Coin) return _mAnimOfCoinBar;
    if (currencyKind == Currentcy::Ruby) return _mAnimOfRubyBar;
    return nullptr;
}

Vector3 Zorvan3D_ClaimCurrenciesEffectPopup::GetPositionOfCurrencyBar(Currentcy currencyKind) const {
    return PositionOf(BarOf(currencyKind));
}

bool Zorvan3D_ClaimCurrenciesEffectPopup::HasCurrencyBar(Currentcy currencyKind) const {
    return static_cast<bool>(BarOf(currencyKind));
}

void Zorvan3D_ClaimCurrenciesEffectPopup::ShowClaimCurrencyEffect(Currentcy currencyKind, Vector3 posSpawn,
                                                                  Vector3 endPos, float durations,
                                                                  float delayForNextEffect,
                                                                  std::string_view layerMask) {
    // Both ends take the popup's depth, whatever z the caller passed, so the icons stay in its
    // plane for the whole flight. The bar's fallback position, for one, comes with z = 0.
    posSpawn.z = endPos.z = Object().Position().z;
    // The lookup adds an empty list for a currency that has no template, and then nothing flies.
    PerformClaimEffect({posSpawn, endPos, durations, delayForNextEffect, layerMask},
                       mCollectionListEffectsForClaimCurrency[currencyKind], PulseOf(currencyKind));
}

void Zorvan3D_ClaimCurrenciesEffectPopup::ShowClaimEnergyResource(Vector3 posSpawn, Vector3 endPos, float durations,
                                                                  float delayForNextEffect,
                                                                  std::string_view layerMask) {
    PerformClaimEffect({posSpawn, endPos, durations, delayForNextEffect, layerMask}, mListEnergyEffects,
                       _animOfEnergyBar);
}

void Zorvan3D_ClaimCurrenciesEffectPopup::ShowClaimMedalToken(Vector3 posSpawn, Vector3 endPos, float durations,
                                                              float delayForNextEffect, std::string_view layerMask) {
    PerformClaimEffect({posSpawn, endPos, durations, delayForNextEffect, layerMask}, mListMedalTokenEffects,
                       _animOfButtonElitePass);
}

void Zorvan3D_ClaimCurrenciesEffectPopup::ShowClaimExpToken(Vector3 posSpawn, Vector3 endPos, float durations,
                                                            float delayForNextEffect, std::string_view layerMask) {
    PerformClaimEffect({posSpawn, endPos, durations, delayForNextEffect, layerMask}, mListExpTokenEffects,
                       _animOfExpBar);
}

void Zorvan3D_ClaimCurrenciesEffectPopup::OnCreate() {
    for (const auto& [currency, original] : _listCurrencyEffects) {
        // The first entry for a currency wins. Building a second list would replace the first in
        // the map and leave its 15 copies in the scene with nothing to fly them.
        if (mCollectionListEffectsForClaimCurrency.contains(currency)) continue;
        mCollectionListEffectsForClaimCurrency[currency] = NewIcons(original, ICONS_PER_CURRENCY);
    }
    mListMedalTokenEffects = NewIcons(_templateMedalToken, _commonAmountEffectsWillBeSpawned);
    mListExpTokenEffects = NewIcons(_templateExpToken, _commonAmountEffectsWillBeSpawned);
    mListEnergyEffects = NewIcons(_templateEnergyResource, _commonAmountEffectsWillBeSpawned);
}

Vector3 Zorvan3D_ClaimCurrenciesEffectPopup::PositionOf(Place bar) {
    // Screen pixels count from the bottom left, so the size is itself the top right corner: (1080,
    // 1920, 0) on a 1080 by 1920 screen.
    return bar ? ScreenPointOf(*bar) : Vector3(engine::CurrentDevice().ScreenSize(), 0.f);
}

auto Zorvan3D_ClaimCurrenciesEffectPopup::NewIcons(Icon original, int amount) -> Icons {
    Icons icons;
    // A null template gives an empty list, so its kind flies nothing.
    for (int i = 0; original && i < amount; ++i) {
        icons.push_back(engine::Instantiate(original, {&Object()}));
        icons.back()->SetActive(false);  // idle, even when the template was left active
    }
    return icons;
}

void Zorvan3D_ClaimCurrenciesEffectPopup::PerformClaimEffect(const Flight& flight, const Icons& icons, Pulse pulse) {
    float delay = 0.f;
    for (const Icon& icon : icons) {
        // Icons still in the air from an earlier claim are left to finish. A claim that comes
        // while all of them are flying sends none.
        if (!icon->IsActive()) Fly(icon, flight, delay, pulse);
        // Grows for busy icons too, so each icon keeps its own slot: with a delay of 0.1, if the
        // first is busy, the second still leaves at 0.1 and the third at 0.2.
        delay += flight.delayForNextIcon;
    }
}

void Zorvan3D_ClaimCurrenciesEffectPopup::Fly(Icon icon, const Flight& flight, float delay, Pulse pulse) {
    icon->SetLayer(engine::Layer::Named(flight.layer));
    // From here on the icon counts as busy. It also shows and spins at the start point while its
    // delay runs, as only the sequence below waits.
    icon->SetActive(true);
    icon->SetEulerAngles({});
    icon->SetPosition(flight.from);
    engine::TweenRotation(icon, RandomTumble(mRandom), flight.seconds)
        .Ease(engine::Easing::Linear)
        .Loops(engine::ENDLESS);

    // For a flight of 2 seconds the burst takes 0.8 to 1.2 and the homing 0.6 to 1.0, so the icon
    // lands 1.4 to 2.2 seconds after its delay.
    const float burstSeconds = mRandom.Range(SHORTEST_BURST, LONGEST_BURST) * flight.seconds;
    const float homingSeconds = mRandom.Range(SHORTEST_HOMING, LONGEST_HOMING) * flight.seconds;
    const Vector3 scatter(BURST_REACH * mRandom.InsideUnitCircle(), 0.f);
    // Read before the shrink and put back on landing. Without that, the next flight would start
    // from 0.7 of the size and end at 0.49.
    const Vector3 scale = icon->LocalScale();
    const auto land = [icon, scale, pulse] {
        // The spin loops endlessly and would go on turning the idle icon, on top of the next
        // flight's spin, if it were not killed here.
        engine::KillTweens(icon);
        icon->SetLocalScale(scale);
        icon->SetActive(false);
        if (pulse) pulse->SetEnabled(true);
    };
    // The scatter is relative to the local position, so it must be read after SetPosition above.
    // The shrink runs beside the second half of the homing: with 0.8 seconds of homing it starts
    // at 0.4 and ends on arrival.
    engine::Sequence(icon)
        .AppendInterval(delay)
        .Append(engine::TweenLocalPosition(icon, icon->LocalPosition() + scatter, burstSeconds))
        .Append(engine::TweenPosition(icon, flight.to, homingSeconds))
        .Join(engine::TweenScale(icon, LANDING_SCALE * scale, homingSeconds / 2.f).Delay(homingSeconds / 2.f))
        .OnComplete(this, land);
}

}  // namespace Zorvan3D::inline UI
