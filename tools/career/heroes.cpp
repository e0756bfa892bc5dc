// The heroes: buying them, and raising the one in use.

#include "career/home_chores.h"
#include "core/save/save_and_load_data_manager.h"

namespace Zorvan3D::inline Tools::HomeChores {
namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;
using Hero = std::pair<const char*, const char*>;

constexpr int MOST_STEPS = 60;  // of the hero in a visit
constexpr int LEVELS_PER_MILESTONE = 5;
constexpr int LAST_MILESTONE = 20;
constexpr float CLOSE_SECONDS = 3.f;
// By name and id, weakest first.
constexpr Hero HEROES[] = {{"Kestrel", "hero_id_1"}, {"Boulder", "hero_id_2"}, {"Vesper", "hero_id_3"}};

// Each milestone reached and not yet chosen takes its first ability.
void ChooseAbilities(Hand& hand) {
    for (int level = LEVELS_PER_MILESTONE; level <= LAST_MILESTONE; level += LEVELS_PER_MILESTONE) {
        if (!hand.Tap(engine::Format("Milestones/Content/Lv{}", level), 0.4f)) continue;
        if (hand.CanReach("Choose/Button")) {
            hand.Tap("Options/First", 0.2f);
            hand.Tap("Choose/Button", 0.4f);
        }
        hand.Tap("AbilityPanel/Panel/Close", 0.6f);
    }
}

// The upgrade view, which a step or a hero's unlock opens, covers the inventory: it is closed once what came up over
// its way back has gone.
void CloseUpgrades(Hand& hand) {
    hand.Game().WaitUntil(CLOSE_SECONDS, [&] {
        return !hand.Sees("Heroes/UpgradeTop/Close") || hand.Tap("Heroes/UpgradeTop/Close", 0.6f);
    });
}

}  // namespace

// Every hero that the coins or rubies buy, then the one in use, who is the last bought, is raised.
void TendHeroes(Hand& hand) {
    hand.Tap("Tabs/Inventory", 1.f);
    hand.ScrollToTop();
    const Save& save = *Save::Instance;
    for (const auto& [name, id] : HEROES) {
        if (save.HasOwnedHero(id) || !hand.Tap(engine::Format("Cards/Row/{}/Frame", name), 0.5f)) continue;
        const auto price = hand.ReadNumber("Unlock/Price");
        if (price && *price <= save.GetAmountCurrencies(Currentcy::Coin)) hand.Tap("Agent/Unlock", 2.5f);
        AnswerQuickBuy(hand);
    }
    const auto inUse = std::ranges::find(HEROES, save.GetIDOfUsingHero(), &Hero::second);
    if (inUse != std::end(HEROES)) hand.Tap(engine::Format("Cards/Row/{}/Frame", inUse->first), 0.5f);
    if (hand.Tap("Agent/Stage/Upgrade", 0.8f)) {
        for (int step = 0; step < MOST_STEPS && !AnswerQuickBuy(hand) && hand.Tap("UpgradeBottom/Cost", 1.f); ++step) {
        }
        AnswerQuickBuy(hand);
        ChooseAbilities(hand);
    }
    CloseUpgrades(hand);
    hand.Tap("Tabs/Battle");
}

}  // namespace Zorvan3D::inline Tools::HomeChores
