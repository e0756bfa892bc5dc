// The inventory page: the backpack's weapons and gears, their upgrades, and salvage.

#include "career/home_chores.h"
#include "drive/targets.h"
#include "engine/base/text.h"
#include "home/inventory/gear_detail_ui.h"

namespace Zorvan3D::inline Tools::HomeChores {
namespace {

constexpr int BACKPACK_SLOTS = 4;
constexpr int MOST_CARDS = 60;
constexpr int MOST_STEPS = 60;        // of one weapon in a visit
constexpr float SHOW_SECONDS = 3.5f;  // of a rank-up's or a limit break's confirmation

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

// The strongest owned weapon takes the place of the weakest in the backpack, while that makes it stronger.
void EquipStrongest(Hand& hand) {
    for (int round = 0; round < BACKPACK_SLOTS; ++round) {
        int weakest = 0;
        for (int slot = 1; slot < BACKPACK_SLOTS; ++slot) {
            if (Power(hand, SlotCard(slot)) < Power(hand, SlotCard(weakest))) weakest = slot;
        }
        int strongest = -1;
        for (int card = 0; card < MOST_CARDS && hand.Sees(OwnedCard(card)); ++card) {
            if (strongest < 0 || Power(hand, OwnedCard(card)) > Power(hand, OwnedCard(strongest))) strongest = card;
        }
        if (strongest < 0 || Power(hand, OwnedCard(strongest)) <= Power(hand, SlotCard(weakest))) break;
        if (!hand.ScrollIntoReach(OwnedCard(strongest)) || !hand.Tap(OwnedCard(strongest)) || !hand.Tap("\"USE\""))
            break;
        if (hand.CanReach(SlotCard(weakest))) hand.Tap(SlotCard(weakest), 0.8f);
        hand.ScrollToTop();
    }
}

// Of a gear's tile.
float Percent(Hand& hand, const std::string& card) {
    if (!hand.Sees(card + "/Container/Icon")) return 0.f;
    return engine::ParseFloat(engine::Replace(hand.Read(card + "/Container/Percent/Label"), "%", "")).value_or(0.f);
}

// As its icon shows it.
std::optional<GearKind> KindOf(const std::string& card) {
    const Objects found = FindTargets(Words(card));
    if (found.empty()) return std::nullopt;
    const auto tile = found.front()->GetComponent<Zorvan3D_GearDetailUI>();
    const auto configuration = tile ? tile->GetUsingGearInfo().GearConfigurations() : nullptr;
    if (!configuration) return std::nullopt;
    return configuration->GearKind();
}

// For each kind, the owned gear that beats the one in its slot takes its place.
void EquipStrongestGears(Hand& hand) {
    for (int round = 0; round < BACKPACK_SLOTS; ++round) {
        std::optional<int> best;
        float gain = 0.f;
        for (int card = 0; card < MOST_CARDS && hand.Sees(OwnedGear(card)); ++card) {
            const auto kind = KindOf(OwnedGear(card));
            if (!kind) continue;
            const float better = Percent(hand, OwnedGear(card)) - Percent(hand, GearSlot(*kind));
            if (better > gain) best = card, gain = better;
        }
        if (!best || !hand.ScrollIntoReach(OwnedGear(*best)) || !hand.Tap(OwnedGear(*best))) break;
        hand.Tap("\"USE\"", 0.8f);
        hand.ScrollToTop();
    }
}

// What is weaker than every weapon in the backpack will never be taken: it goes back into coins and tokens.
void SalvageTheWeak(Hand& hand) {
    int weakest = Power(hand, SlotCard(0));
    for (int slot = 1; slot < BACKPACK_SLOTS; ++slot) weakest = std::min(weakest, Power(hand, SlotCard(slot)));
    if (!hand.Tap("Tools/Salvage", 1.5f)) return;
    int marked = 0;
    for (int card = 1; card <= MOST_CARDS; ++card) {
        const std::string name = engine::Format("Salvage/Panel/Body/Grid/Content/C{}", card);
        const auto power = hand.ReadNumber(name + "/Power");
        if (power && *power < weakest && hand.Tap(name, 0.1f)) ++marked;
    }
    if (marked > 0 && hand.Tap("Salvage/Panel/Body/Salvage", 0.6f)) {
        hand.Tap("ConfirmSalvage/Body/Buttons/Confirm", 2.f);
    }
    hand.Tap("Salvage/Panel/Close", 1.f);
}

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

void TendInventory(Hand& hand) {
    hand.Tap("Tabs/Inventory", 1.f);
    EquipStrongest(hand);
    SalvageTheWeak(hand);
    if (hand.Tap("Tabs/Gears", 0.6f)) {
        EquipStrongestGears(hand);
        if (CraftGears(hand)) EquipStrongestGears(hand);
        hand.Tap("Tabs/Weapons", 0.6f);
    }
    for (int slot = 0; slot < BACKPACK_SLOTS; ++slot) {
        if (!hand.Tap(SlotCard(slot), 0.5f)) continue;
        if (hand.Tap("WeaponBubble/Panel/Buttons/Upgrade", 1.f)) RaiseWeapon(hand);
        hand.Tap("WeaponDetail/Panel/Close", 0.6f);
    }
    hand.Tap("Tabs/Battle");
}

std::string CombatPower(Hand& hand) {
    return hand.Read("Loadout/Power/Label");
}

}  // namespace Zorvan3D::inline Tools::HomeChores
