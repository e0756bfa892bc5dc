// What the home screen gives away or sells: the daily gift, the elite pass, the events and the shop.

#include "career/home_chores.h"
#include "core/flow/load_scene_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "engine/scene/scene.h"

namespace Zorvan3D::inline Tools::HomeChores {
namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

constexpr float SHOW_SECONDS = 3.5f;  // of the elite pass's opening
constexpr int MOST_TIERS = 30;
constexpr float LOAD_SECONDS = 10.f;
constexpr int RUBIES_KEPT = 40;  // to open a won chest at once when the slots are full
constexpr const char* SHOP_CHESTS[] = {"Magic", "Gold", "Silver"};

}  // namespace

// The day's gift comes up by itself only at a launch.
void ClaimDailyGift(Hand& hand) {
    hand.Tap("Tabs/Battle");
    if (hand.Tap("Shortcuts/Gift", 0.8f)) AnswerDailyGift(hand);
}

void ClaimElitePass(Hand& hand) {
    hand.Tap("Tabs/Battle");
    if (!hand.Tap("Shortcuts/Pass", SHOW_SECONDS)) return;
    // Each tier whose free reward is ready, scrolled to where the ladder has left it out of view.
    for (int tier = 1; tier <= MOST_TIERS; ++tier) {
        const std::string reward = engine::Format("Tier{}/Free", tier);
        if (!hand.Finds(reward + "/Ready")) continue;
        if (!hand.CanReach(reward) && !hand.ScrollIntoReach(reward)) continue;
        if (!hand.Tap(reward, 0.5f)) continue;
        AnswerTokenChoice(hand);
        AnswerReveal(hand);
    }
    hand.Tap("ElitePass/Panel/Close", 0.6f);
}

void CollectEvent(Hand& hand) {
    if (!hand.Tap("Tabs/Events", 1.5f)) return;
    if (hand.Tap("Collect/Claim", 1.f)) {
        while (AnswerPopups(hand)) {
        }
    }
    hand.Tap("Tabs/Battle");
}

bool StartEvent(Hand& hand) {
    if (!hand.Tap("Tabs/Events", 1.5f)) return false;
    const bool isStarted = (hand.Tap("Classic/Playing/Start", 0.f) || hand.Tap("Bomb/Playing/Start", 0.f)) &&
                           hand.Game().WaitUntil(LOAD_SECONDS, [] {
                               return engine::ActiveSceneName() != Zorvan3D_LoadSceneManager::HOME_SCENE;
                           });
    if (!isStarted) hand.Tap("Tabs/Battle");
    return isStarted;
}

// The dearest chest that the rubies beyond those kept for the slots pay for; the ones sold for money are left alone.
void Shop(Hand& hand) {
    if (!hand.Tap("Tabs/Shop", 1.f)) return;
    const int rubies = Save::Instance->GetAmountCurrencies(Currentcy::Ruby) - RUBIES_KEPT;
    for (const char* chest : SHOP_CHESTS) {
        const std::string tile = engine::Format("Chests/Grid/{}", chest);
        const auto price = hand.ReadNumber(tile + "/PriceTag/Label");
        if (!price || *price > rubies || !hand.ScrollIntoReach(tile) || !hand.Tap(tile, 0.8f)) continue;
        if (hand.Tap("Footers/Shop/Buy", 1.5f) && AnswerReveal(hand)) ++hand.Books().shopBuys;
        hand.Tap("ChestDetail/Panel/Close");
        break;
    }
    hand.ScrollToTop();
    hand.Tap("Tabs/Battle");
}

}  // namespace Zorvan3D::inline Tools::HomeChores
