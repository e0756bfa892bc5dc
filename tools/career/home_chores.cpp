#include "career/home_chores.h"

#include "core/flow/load_scene_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/managers.h"
#include "drive/targets.h"
#include "engine/base/text.h"
#include "engine/scene/scene.h"
#include "home/inventory/gear_detail_ui.h"

#include <ranges>
#include "engine/scene/world.h"

namespace Zorvan3D::inline Tools::HomeChores {
namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

constexpr int CHEST_SLOTS = 4;
constexpr int MOST_STEPS = 60;        // of one weapon or hero in a visit
constexpr float SHOW_SECONDS = 3.5f;  // of a rank-up's or a limit break's confirmation
constexpr double REST_SECONDS = 600.0;
constexpr float LOAD_SECONDS = 10.f;
constexpr auto HOME_SCENE = Zorvan3D_LoadSceneManager::HOME_SCENE;

std::string SlotName(int slot) {
    return engine::Format("Chests/Slots/Slot{}", slot);
}

// A reveal shows what was already paid: skip its show and take it.
bool AnswerReveal(Hand& hand) {
    if (!hand.Sees("RewardReveal")) return false;
    hand.Wait(1.f);
    hand.Tap("Panel/Skip", 1.f);
    hand.Tap("Panel/Claim", 0.6f);
    return true;
}

struct TokenKind {
    WeaponKind weapon;
    Currentcy token;
    const char* choice;
};

constexpr TokenKind TOKEN_KINDS[] = {
    {WeaponKind::Pistol, Currentcy::PistolToken, "Pistol"},
    {WeaponKind::Shotgun, Currentcy::ShotgunToken, "Shotgun"},
    {WeaponKind::SMG, Currentcy::SMGToken, "SMG"},
    {WeaponKind::AR, Currentcy::ARToken, "AR"},
    {WeaponKind::Snip, Currentcy::SniperToken, "Sniper"},
    {WeaponKind::Explosive, Currentcy::ExplosiveToken, "Explosive"},
};

// Of the kinds in the backpack, the one with the fewest tokens.
std::optional<TokenKind> ScarcestToken() {
    const Save& save = *Save::Instance;
    std::optional<TokenKind> scarcest;
    for (const auto slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        const std::string id = save.GetIDOfUsingWeaponForBackpackSlot(slot, save.GetIndexOfUsingBackpack());
        const auto weapon =
            id.empty()
                ? nullptr
                : Zorvan3D_GameUtils::WeaponManager()->GetWeaponSO_BasedOnID(save.GetConfigurationIDForWeapon(id));
        if (!weapon) continue;
        const auto kind = std::ranges::find(TOKEN_KINDS, weapon->WeaponKind(), &TokenKind::weapon);
        if (kind == std::end(TOKEN_KINDS)) continue;
        if (!scarcest || save.GetAmountCurrencies(kind->token) < save.GetAmountCurrencies(scarcest->token)) {
            scarcest = *kind;
        }
    }
    return scarcest;
}

// A reward of weapon tokens asks for their kind: the one that the backpack is shortest of. Gear tokens keep the
// first choice.
bool AnswerTokenChoice(Hand& hand) {
    if (!hand.Sees("SelectToken")) return false;
    hand.Wait(0.5f);
    const auto kind = ScarcestToken();
    if (kind && hand.Sees("SelectToken/Panel/Body/WeaponCaption")) {
        hand.Tap(engine::Format("SelectToken/Panel/Body/Choices/{}", kind->choice), 0.2f);
    }
    hand.Tap("SelectToken/Panel/Body/Confirm");
    return true;
}

// A chest that finds the slots full opens at once when the rubies cover it, and is let go otherwise.
bool AnswerFullSlots(Hand& hand) {
    if (!hand.Sees("ChestReplace")) return false;
    hand.Wait(0.5f);
    const auto price = hand.ReadNumber("Choice/OpenNow/Price");
    if (price && *price <= Save::Instance->GetAmountCurrencies(Currentcy::Ruby) && hand.Tap("Choice/OpenNow", 1.f)) {
        return true;
    }
    hand.Tap("ChestReplace/Panel/Close");
    return true;
}

// The quick-buy wants rubies, or real money: the career declines it, and the step that it would have paid for.
bool AnswerQuickBuy(Hand& hand) {
    constexpr std::string_view LEFT_OPEN[] = {"SmartShop", "RankUpConfirm", "LimitBreakConfirm", "InventoryFull"};
    bool answered = false;
    for (const std::string_view popup : LEFT_OPEN) {
        answered = hand.Tap(std::string(popup) + "/Panel/Close") || answered;
    }
    return answered;
}

bool AnswerDailyGift(Hand& hand) {
    if (!hand.Sees("DailyGift/Panel")) return false;
    hand.Wait(0.5f);
    hand.Tap("DailyGift/Panel/Body/Buttons/Claim", 0.6f);
    AnswerTokenChoice(hand);
    hand.Tap("DailyGift/Panel/Close");
    return true;
}

// Rests while every touch is taken.
bool AnswerNewChapter(Hand& hand) {
    if (!hand.Sees("\"NEW CHAPTER!\"") && !hand.Sees("NewChapter/Blocker")) return false;
    hand.Wait(1.f);
    return true;
}

bool AnswerTutorial(Hand& hand) {
    if (!hand.Sees("Tutorial/Finger")) return false;
    hand.Wait(0.5f);
    hand.Tap("Tutorial/Finger", 0.8f);
    return true;
}

bool IsReady(Hand& hand, int slot) {
    return hand.Sees(SlotName(slot) + "/Open");
}

bool IsCountingDown(Hand& hand, int slot) {
    return hand.Sees(SlotName(slot) + "/Countdown");
}

bool IsEmpty(Hand& hand, int slot) {
    return hand.Sees(SlotName(slot) + "/Empty");
}

void Rest(Hand& hand, double seconds) {
    Driver& game = hand.Game();
    game.World().SetFocus(false);
    game.RunFrame();
    game.Device().Advance(engine::TimeSpan::FromSeconds(seconds));
    game.World().SetFocus(true);
    game.RunFrame();
    hand.Wait(0.5f);
}

}  // namespace

// What a chore may have left open when it was cut short.
bool CloseLeftovers(Hand& hand) {
    constexpr std::string_view LEFT_OPEN[] = {"AbilityPanel/Panel/Close", "Heroes/UpgradeTop/Close",
                                              "WeaponDetail/Panel/Close", "Salvage/Panel/Close",
                                              "ChestDetail/Panel/Close",  "ElitePass/Panel/Close"};
    return std::ranges::any_of(LEFT_OPEN, [&](std::string_view close) { return hand.Tap(std::string(close), 0.8f); });
}

bool AnswerPopups(Hand& hand) {
    return CloseLeftovers(hand) || AnswerTutorial(hand) || AnswerNewChapter(hand) || AnswerReveal(hand) ||
           AnswerTokenChoice(hand) || AnswerFullSlots(hand) || AnswerQuickBuy(hand) || AnswerDailyGift(hand);
}

void TendChests(Hand& hand) {
    hand.Tap("Tabs/Battle");
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (!IsReady(hand, slot) || !hand.Tap(SlotName(slot), 1.f)) continue;
        AnswerReveal(hand);
    }
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (IsCountingDown(hand, slot)) return;
    }
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (IsEmpty(hand, slot) || !hand.Tap(SlotName(slot), 0.6f)) continue;
        const bool started = hand.Tap("Footers/Start/Button", 0.6f);
        hand.Tap("ChestDetail/Panel/Close");
        if (started) return;
    }
}

namespace {

// The chest that counts down opens at once when the earned rubies cover its price.
bool OpenForRubies(Hand& hand) {
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (!IsCountingDown(hand, slot)) continue;
        const auto price = hand.ReadNumber(SlotName(slot) + "/OpenNow/Label");
        if (!price || *price > Save::Instance->GetAmountCurrencies(Currentcy::Ruby)) return false;
        if (!hand.Tap(SlotName(slot), 0.6f)) return false;
        if (hand.Tap("Unlocking/OpenNow", 1.f) && AnswerReveal(hand)) return true;
        hand.Tap("ChestDetail/Panel/Close");
        return false;
    }
    return false;
}

}  // namespace

bool WaitForChest(Hand& hand, double mostHours) {
    hand.Tap("Tabs/Battle");
    TendChests(hand);
    const auto isCounting = [&] {
        for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
            if (IsCountingDown(hand, slot)) return true;
        }
        return false;
    };
    if (!isCounting()) return false;
    if (OpenForRubies(hand)) return true;
    for (double rested = 0.0; isCounting() && rested < mostHours * 3600.0; rested += REST_SECONDS) {
        Rest(hand, REST_SECONDS);
    }
    TendChests(hand);
    return true;
}

namespace {

// Every step that the coins and tokens pay for, until the quick-buy asks for rubies.
void RaiseWeapon(Hand& hand) {
    for (int step = 0; step < MOST_STEPS; ++step) {
        if (AnswerQuickBuy(hand)) return;
        if (hand.Tap("Steps/Upgrade/Button", 0.2f)) continue;
        const bool isRankUp = hand.Tap("Steps/RankUp");
        if (!isRankUp && !hand.Tap("Steps/LimitBreak")) return;
        const std::string confirm =
            isRankUp ? "RankUpConfirm/Panel/Body/Confirm" : "LimitBreakConfirm/Panel/Body/Confirm";
        hand.Tap(confirm, SHOW_SECONDS);
    }
}

}  // namespace

namespace {

constexpr int BACKPACK_SLOTS = 4;
constexpr int MOST_WEAPON_CARDS = 60;
constexpr float CARD_ROW_PIXELS = 160.f;
// By name and id, weakest first.
constexpr std::pair<const char*, const char*> HEROES[] = {
    {"Kestrel", "hero_id_1"}, {"Boulder", "hero_id_2"}, {"Vesper", "hero_id_3"}};

std::string SlotCard(int slot) {
    return engine::Format("WeaponSlots/W{}", slot);
}

std::string OwnedGear(int card) {
    return engine::Format("Gears/Gear{}", card);
}

std::string GearSlot(GearKind kind) {
    return engine::Format("GearSlots/{}", engine::ToString(kind));
}

std::string OwnedCard(int card) {
    return engine::Format("Weapons/Weapon{}", card);
}

// An empty slot counts as none.
int Power(Hand& hand, const std::string& card) {
    if (!hand.Sees(card + "/Container/Icon")) return 0;
    return hand.ReadNumber(card + "/Container/Power/Label").value_or(0);
}

// Scrolls the list down from its top until the card can be tapped.
bool BringIntoReach(Hand& hand, const std::string& card) {
    hand.Scroll(-4000.f);
    for (int step = 0; step < MOST_WEAPON_CARDS / BACKPACK_SLOTS; ++step) {
        if (hand.CanReach(card)) return true;
        hand.Scroll(CARD_ROW_PIXELS * 2.f);
    }
    return hand.CanReach(card);
}

// The strongest owned weapon takes the place of the weakest in the backpack, while that makes it stronger.
void EquipStrongest(Hand& hand) {
    for (int round = 0; round < BACKPACK_SLOTS; ++round) {
        int weakest = 0;
        for (int slot = 1; slot < BACKPACK_SLOTS; ++slot) {
            if (Power(hand, SlotCard(slot)) < Power(hand, SlotCard(weakest))) weakest = slot;
        }
        int strongest = -1;
        for (int card = 0; card < MOST_WEAPON_CARDS && hand.Sees(OwnedCard(card)); ++card) {
            if (strongest < 0 || Power(hand, OwnedCard(card)) > Power(hand, OwnedCard(strongest))) strongest = card;
        }
        if (strongest < 0 || Power(hand, OwnedCard(strongest)) <= Power(hand, SlotCard(weakest))) break;
        if (!BringIntoReach(hand, OwnedCard(strongest)) || !hand.Tap(OwnedCard(strongest)) || !hand.Tap("\"USE\""))
            break;
        if (hand.CanReach(SlotCard(weakest))) hand.Tap(SlotCard(weakest), 0.8f);
        hand.Scroll(-4000.f);
    }
}

}  // namespace

float Percent(Hand& hand, const std::string& card) {
    if (!hand.Sees(card + "/Container/Icon")) return 0.f;
    return engine::ParseFloat(engine::Replace(hand.Read(card + "/Container/Percent/Label"), "%", "")).value_or(0.f);
}

std::optional<GearKind> KindOf(const std::string& card) {
    const Objects found = FindTargets(Words(card));
    if (found.empty()) return std::nullopt;
    const auto tile = found.front()->GetComponent<Zorvan3D_GearDetailUI>();
    const auto configuration = tile ? tile->GetUsingGearInfo().GearConfigurations() : nullptr;
    if (!configuration) return std::nullopt;
    return configuration->GearKind();
}

// For each kind, the owned gear that beats the one in its slot takes its place: the kind shows on its icon.
void EquipStrongestGears(Hand& hand) {
    if (!hand.Tap("Tabs/Gears", 0.6f)) return;
    for (int round = 0; round < BACKPACK_SLOTS; ++round) {
        std::optional<int> best;
        float gain = 0.f;
        for (int card = 0; card < MOST_WEAPON_CARDS && hand.Sees(OwnedGear(card)); ++card) {
            const auto kind = KindOf(OwnedGear(card));
            if (!kind) continue;
            const float better = Percent(hand, OwnedGear(card)) - Percent(hand, GearSlot(*kind));
            if (better > gain) best = card, gain = better;
        }
        if (!best || !BringIntoReach(hand, OwnedGear(*best)) || !hand.Tap(OwnedGear(*best))) break;
        hand.Tap("\"USE\"", 0.8f);
        hand.Scroll(-4000.f);
    }
    hand.Tap("Tabs/Weapons", 0.6f);
}

// What is weaker than every weapon in the backpack will never be taken: it goes back into coins and tokens.
void SalvageTheWeak(Hand& hand) {
    int weakest = Power(hand, SlotCard(0));
    for (int slot = 1; slot < BACKPACK_SLOTS; ++slot) weakest = std::min(weakest, Power(hand, SlotCard(slot)));
    if (!hand.Tap("Tools/Salvage", 1.5f)) return;
    int marked = 0;
    for (int card = 1; card <= MOST_WEAPON_CARDS; ++card) {
        const std::string name = engine::Format("Salvage/Panel/Body/Grid/Content/C{}", card);
        const auto power = hand.ReadNumber(name + "/Power");
        if (power && *power < weakest && hand.Tap(name, 0.1f)) ++marked;
    }
    if (marked > 0 && hand.Tap("Salvage/Panel/Body/Salvage", 0.6f)) {
        hand.Tap("ConfirmSalvage/Body/Buttons/Confirm", 2.f);
    }
    hand.Tap("Salvage/Panel/Close", 1.f);
}

void TendInventory(Hand& hand) {
    hand.Tap("Tabs/Inventory", 1.f);
    EquipStrongest(hand);
    SalvageTheWeak(hand);
    EquipStrongestGears(hand);
    for (int slot = 0; slot < CHEST_SLOTS; ++slot) {
        if (!hand.Tap(engine::Format("WeaponSlots/W{}", slot), 0.5f)) continue;
        if (hand.Tap("WeaponBubble/Panel/Buttons/Upgrade", 1.f)) RaiseWeapon(hand);
        hand.Tap("WeaponDetail/Panel/Close", 0.6f);
    }
    hand.Tap("Tabs/Battle");
}

namespace {

// Each milestone reached and not yet chosen takes its first ability.
void ChooseAbilities(Hand& hand) {
    for (int level = 5; level <= 20; level += 5) {
        if (!hand.Tap(engine::Format("Milestones/Content/Lv{}", level), 0.4f)) continue;
        if (hand.CanReach("Choose/Button")) {
            hand.Tap("Options/First", 0.2f);
            hand.Tap("Choose/Button", 0.4f);
        }
        hand.Tap("AbilityPanel/Panel/Close", 0.6f);
    }
}

}  // namespace

// Every hero that the coins or rubies buy, then the one in use, who is the last bought, is raised.
void TendHeroes(Hand& hand) {
    hand.Tap("Tabs/Inventory", 1.f);
    hand.Scroll(-4000.f);
    const Save& save = *Save::Instance;
    for (const auto& [name, id] : HEROES) {
        if (save.HasOwnedHero(id) || !hand.Tap(engine::Format("Cards/Row/{}/Frame", name), 0.5f)) continue;
        const auto price = hand.ReadNumber("Unlock/Price");
        if (price && *price <= save.GetAmountCurrencies(Currentcy::Coin)) hand.Tap("Agent/Unlock", 2.5f);
        AnswerQuickBuy(hand);
    }
    const auto inUse = std::ranges::find(HEROES, save.GetIDOfUsingHero(), &std::pair<const char*, const char*>::second);
    if (inUse != std::end(HEROES)) hand.Tap(engine::Format("Cards/Row/{}/Frame", inUse->first), 0.5f);
    if (hand.Tap("Agent/Stage/Upgrade", 0.8f)) {
        for (int step = 0; step < MOST_STEPS && !AnswerQuickBuy(hand) && hand.Tap("UpgradeBottom/Cost", 1.f); ++step) {
        }
        AnswerQuickBuy(hand);
        ChooseAbilities(hand);
        hand.Tap("UpgradeTop/Close", 0.6f);
    }
    hand.Tap("Tabs/Battle");
}

// The day's gift comes up by itself only at a launch.
void ClaimDailyGift(Hand& hand) {
    hand.Tap("Tabs/Battle");
    if (hand.Tap("Shortcuts/Gift", 0.8f)) AnswerDailyGift(hand);
}

void ClaimElitePass(Hand& hand) {
    hand.Tap("Tabs/Battle");
    if (!hand.Tap("Shortcuts/Pass", SHOW_SECONDS)) return;
    for (int tier = 1; tier <= 30; ++tier) {
        if (!hand.Tap(engine::Format("Tier{}/Free", tier), 0.5f)) continue;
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
                           hand.Game().WaitUntil(LOAD_SECONDS, [] { return engine::ActiveSceneName() != HOME_SCENE; });
    if (!isStarted) hand.Tap("Tabs/Battle");
    return isStarted;
}

namespace {

constexpr int RUBIES_KEPT = 40;  // to open a won chest at once when the slots are full
constexpr const char* SHOP_CHESTS[] = {"Magic", "Gold", "Silver"};

}  // namespace

// The dearest chest that the rubies beyond those kept for the slots pay for; the ones sold for money are left alone.
void Shop(Hand& hand) {
    if (!hand.Tap("Tabs/Shop", 1.f)) return;
    const int rubies = Save::Instance->GetAmountCurrencies(Currentcy::Ruby) - RUBIES_KEPT;
    for (const char* chest : SHOP_CHESTS) {
        const std::string tile = engine::Format("Chests/Grid/{}", chest);
        const auto price = hand.ReadNumber(tile + "/PriceTag/Label");
        if (!price || *price > rubies || !BringIntoReach(hand, tile) || !hand.Tap(tile, 0.8f)) continue;
        if (hand.Tap("Footers/Shop/Buy", 1.5f)) AnswerReveal(hand);
        hand.Tap("ChestDetail/Panel/Close");
        break;
    }
    hand.Scroll(-4000.f);
    hand.Tap("Tabs/Battle");
}

std::string CombatPower(Hand& hand) {
    return hand.Read("Loadout/Power/Label");
}

}  // namespace Zorvan3D::inline Tools::HomeChores
