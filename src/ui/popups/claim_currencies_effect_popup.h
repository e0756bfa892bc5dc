#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/game_consts.h"
#include "engine/base/random.h"
#include "ui/popups/base_popup.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Flies a swarm of icons from where something was claimed to the bar that shows its balance, and pulses that bar. Each
// call sends every idle icon of its kind, whatever the amount. The popup covers nothing and never closes itself.
class Zorvan3D_ClaimCurrenciesEffectPopup : public Zorvan3D_BasePopup {
public:
    void Describe(engine::Fields& fields) override;

    // Screen pixels. The top right corner of the screen stands in for a bar that the scene does not have.
    engine::Vector3 GetPositionOfCurrencyBar(Currentcy currencyKind) const;
    // Whether the scene points this currency's flight at a counter; without one it ends at the screen's top right.
    bool HasCurrencyBar(Currentcy currencyKind) const;
    engine::Vector3 GetGetPositionOfExpBar() const { return PositionOf(_tfmPositionOfExpBar); }
    engine::Vector3 GetPositionOfButtonElitePass() const { return PositionOf(_tfmPositionOfButtonElitePass); }
    engine::Vector3 GetPositionOfEnergyBar() const { return PositionOf(_tfmPositionOfEnergyBar); }

    // The icons land after FIRST_LANDING to LAST_LANDING times `durations`, in game time.
    static constexpr float FIRST_LANDING = 0.7f;
    static constexpr float LAST_LANDING = 1.1f;
    void ShowClaimCurrencyEffect(Currentcy currencyKind, engine::Vector3 posSpawn, engine::Vector3 endPos,
                                 float durations, float delayForNextEffect = 0.f, std::string_view layerMask = "UI");
    void ShowClaimEnergyResource(engine::Vector3 posSpawn, engine::Vector3 endPos, float durations,
                                 float delayForNextEffect = 0.f, std::string_view layerMask = "UI");
    void ShowClaimMedalToken(engine::Vector3 posSpawn, engine::Vector3 endPos, float durations,
                             float delayForNextEffect = 0.f, std::string_view layerMask = "UI");
    void ShowClaimExpToken(engine::Vector3 posSpawn, engine::Vector3 endPos, float durations,
                           float delayForNextEffect = 0.f, std::string_view layerMask = "UI");

private:
    using Place = engine::Ref<engine::SceneObject>;
    using Icon = engine::Ref<engine::SceneObject>;
    using Icons = std::vector<Icon>;
    using Pulse = engine::Ref<engine::Animator>;

    struct CurrencyEffect {
        void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _currencyKind, _templateCurrencyEffect); }

        Currentcy _currencyKind = Currentcy::Coin;
        Icon _templateCurrencyEffect;
    };

    struct Flight {
        engine::Vector3 from;
        engine::Vector3 to;
        float seconds;
        float delayForNextIcon;
        std::string_view layer;
    };

    void OnCreate() override;
    void OnEnable() override {}

    static engine::Vector3 PositionOf(Place bar);
    Place BarOf(Currentcy currencyKind) const;
    // The bar's animation that a landing icon plays, for coins and rubies; none for the rest.
    Pulse PulseOf(Currentcy currencyKind) const;
    Icons NewIcons(Icon original, int amount);
    void PerformClaimEffect(const Flight& flight, const Icons& icons, Pulse pulse);
    void Fly(Icon icon, const Flight& flight, float delay, Pulse pulse);

    Place _tfmPositionOfRubyBar;
    Place _tfmPositionOfCoinBar;
    Place _tfmPositionOfIntentoryBar;
    Place _tfmPositionOfExpBar;
    Place _tfmPositionOfButtonElitePass;
    Place _tfmPositionOfEnergyBar;
    std::vector<CurrencyEffect> _listCurrencyEffects;
    Icon _templateMedalToken;
    Icon _templateExpToken;
    Icon _templateEnergyResource;
    int _commonAmountEffectsWillBeSpawned = 15;  // of those three

    // Each plays once when it is enabled, and then disables itself.
    Pulse _mAnimOfCoinBar;
    Pulse _mAnimOfRubyBar;
    Pulse _animOfButtonElitePass;
    Pulse _animOfExpBar;
    Pulse _animOfEnergyBar;

    std::map<Currentcy, Icons> mCollectionListEffectsForClaimCurrency;
    Icons mListMedalTokenEffects;
    Icons mListExpTokenEffects;
    Icons mListEnergyEffects;
    engine::RandomStream mRandom;
};

// A claim's icons fly to their bar, and the counters show the new balance when they land. Both run on the scene's
// popups, not on the screen that paid the claim: a popup closed in mid-flight took the refresh with it, and the
// header showed the old balance until the next scene.
void FlyClaimedCurrency(Currentcy currency, engine::Vector3 from, float seconds);
void FlyClaimedEnergy(engine::Vector3 from);

}  // namespace Zorvan3D::inline UI
