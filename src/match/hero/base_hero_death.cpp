#include "core/flow/game_manager.h"
#include "core/utils/particles.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "match/flow/base_health.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "services/adverts/ads_manager.h"
#include "services/adverts/end_points.h"
#include "ui/popups/popup_manager.h"
#include "ui/results/result_popup.h"
#include "ui/results/revive_popup.h"

namespace Zorvan3D::inline Entity {
namespace {

constexpr float SLOW_MOTION_SCALE = 0.5f;
// Seconds of game time.
constexpr float SLOW_MOTION_DURATIONS = 1.f;
constexpr float WAIT_BEFORE_REVIVE_OFFER = 1.f;
constexpr float IMMORTAL_DURATIONS_AFTER_REVIVE = 3.f;

bool IsReviveOffered() {
    const auto game = Zorvan3D_GameManager::Instance;
    return game->RemainningOfTimesToRevive() > 0 && game->PlayingGameMode() != GameMode::DefusalBombMode;
}

}  // namespace

void Zorvan3D_BaseHero::Dealth() {
    mIsDeath = true;
    // His steps stop with him, and the cursor would stay on his last target: it goes now, and comes back with a revive.
    mIsCursorStale = true;
    Enter(State::Death);
    if (IsShowingStunEffect()) mTfmStunEffect->SetActive(false);
    StartRoutine(DoSlowMotionIfDeath());
}

engine::Routine Zorvan3D_BaseHero::DoSlowMotionIfDeath() {
    if (!mIsDealthByNuclearBomb) engine::Time::SetScale(SLOW_MOTION_SCALE);
    co_await engine::Seconds(SLOW_MOTION_DURATIONS);
    Zorvan3D_GameplayManager::UnPauseGame();
    co_await engine::Seconds(WAIT_BEFORE_REVIVE_OFFER);
    // A hero who falls as the level is won, to the boss's last blow or to a shot still in flight, has won it: no revive
    // is offered over the victory, and no defeat takes its place. The skip takes the player on. A tutorial has no
    // skip, and its fallen hero could never reach the gate, so there he is offered his revive or shown the defeat.
    if (Zorvan3D_GameplayManager::Instance->IsWonWithoutTheHero()) co_return;
    if (IsReviveOffered()) {
        OfferRevive();
    } else {
        co_await ShowLosePopup();
    }
}

void Zorvan3D_BaseHero::OfferRevive() {
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (const auto popup = popups->ShowAndGetPopupComponent<Zorvan3D_RevivePopup>()) {
        popup->Setup({this, &Zorvan3D_BaseHero::ActionIfReviveSuccesfully},
                     {this, [this] { StartRoutine(ShowLosePopup()); }});
    }
}

engine::Routine Zorvan3D_BaseHero::ShowLosePopup() {
    const auto hub = Zorvan3D_GameplayManager::Instance;
    // The level was won while the revive was offered: the victory stands, unless only the hero could have left it.
    if (hub->IsWonWithoutTheHero()) co_return;
    hub->UpdateMatchResult(MatchResult::Lose);
    co_await engine::Seconds(0.f);
    if (const auto bossBar = engine::Find<Zorvan3D_BossHealth>()) bossBar->Object().SetActive(false);

    const auto game = Zorvan3D_GameManager::Instance;
    const auto popups = Zorvan3D_PopupManager::Instance;
    if (const auto ads = Zorvan3D_AdsManager::Instance; ads && !hub->IsSceneOfTutorial()) {
        ads->ShowInterstitialAds(EndPoint::END_OF_LEVEL_INTERSTITIAL);
    }
    if (const auto result = popups->ShowAndGetPopupComponent<Zorvan3D_ResultPopup>()) {
        result->Setup(MatchResult::Lose, game->PlayingGameMode(), false);
    }
}

void Zorvan3D_BaseHero::ActionIfReviveSuccesfully() {
    mIsDeath = false;
    mCurrentHealth = mMaxHealth;
    // A revive gives back the shield the hero began with as well as his health: the bar shows it, so he has it.
    mBonusShield = mBeganShield;
    Enter(State::Idle);
    StartRoutine(WaitToEndImmortalState());
    _healthBar->Object().SetActive(true);
    SetupBars();
}

engine::Routine Zorvan3D_BaseHero::WaitToEndImmortalState() {
    mIsImmortalState = true;
    _psImmortalEffect->Object().SetActive(true);
    Zorvan3D_GameUtils::ReplayParticleSystemEffect(_psImmortalEffect);
    co_await engine::Seconds(IMMORTAL_DURATIONS_AFTER_REVIVE);
    mIsImmortalState = false;
}

}  // namespace Zorvan3D::inline Entity
