// Answering what comes up over the home screen, whatever chore brought it.

#include <map>

#include "career/home_chores.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/managers.h"

namespace Zorvan3D::inline Tools::HomeChores {
namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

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

struct GearTokenKind {
    GearKind gear;
    Currentcy token;
    const char* choice;
};

constexpr GearTokenKind GEAR_TOKEN_KINDS[] = {
    {GearKind::Head, Currentcy::HeadGearToken, "HeadGear"},
    {GearKind::Body, Currentcy::BodyGearToken, "BodyGear"},
    {GearKind::Wrist, Currentcy::WristGearToken, "WristGear"},
    {GearKind::Gadget, Currentcy::GadgetGearToken, "GadgetGear"},
};

// The kind that the next craft needs: the one with the most gears of one star towards three, among those in no
// backpack and below the top star, and of those the one with the fewest tokens.
GearTokenKind NeediestGearToken() {
    constexpr int GEARS_TO_CRAFT = 3;
    const Save& save = *Save::Instance;
    std::map<std::pair<GearKind, int>, int> alike;
    for (const Zorvan3D_GearInfo& gear : Zorvan3D_GameUtils::GearManager()->CollectionOwnedGears()) {
        const auto configuration = gear.GearConfigurations();
        if (!configuration || configuration->GearStar() >= MAX_STARS || save.HasUsedGearForBackpack(gear.GearID())) {
            continue;
        }
        ++alike[{configuration->GearKind(), configuration->GearStar()}];
    }
    const auto nearest = [&](const GearTokenKind& kind) {
        int most = 0;
        for (const auto& [group, count] : alike) {
            if (group.first == kind.gear) most = std::max(most, std::min(count, GEARS_TO_CRAFT));
        }
        return most;
    };
    const GearTokenKind* neediest = &GEAR_TOKEN_KINDS[0];
    for (const GearTokenKind& kind : GEAR_TOKEN_KINDS) {
        const int closer = nearest(kind) - nearest(*neediest);
        if (closer > 0 ||
            (closer == 0 && save.GetAmountCurrencies(kind.token) < save.GetAmountCurrencies(neediest->token))) {
            neediest = &kind;
        }
    }
    return *neediest;
}

}  // namespace

// A reveal shows what was already paid: skip its show and take it.
bool AnswerReveal(Hand& hand) {
    if (!hand.Sees("RewardReveal")) return false;
    hand.Wait(1.f);
    hand.Tap("Panel/Skip", 1.f);
    hand.Tap("Panel/Claim", 0.6f);
    return true;
}

// A reward of tokens asks for their kind: of weapon tokens, the one that the backpack is shortest of; of gear tokens,
// the one that the next craft needs.
bool AnswerTokenChoice(Hand& hand) {
    if (!hand.Sees("SelectToken")) return false;
    hand.Wait(0.5f);
    const auto kind = ScarcestToken();
    if (kind && hand.Sees("SelectToken/Panel/Body/WeaponCaption")) {
        hand.Tap(engine::Format("SelectToken/Panel/Body/Choices/{}", kind->choice), 0.2f);
    } else if (hand.Sees("SelectToken/Panel/Body/GearCaption")) {
        hand.Tap(engine::Format("SelectToken/Panel/Body/Choices/{}", NeediestGearToken().choice), 0.2f);
    }
    hand.Tap("SelectToken/Panel/Body/Confirm");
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

namespace {

// A chest that finds the slots full opens at once when the rubies cover it, and is let go otherwise.
bool AnswerFullSlots(Hand& hand) {
    if (!hand.Sees("ChestReplace")) return false;
    hand.Wait(0.5f);
    const auto price = hand.ReadNumber("Choice/OpenNow/Price");
    if (price && *price <= Save::Instance->GetAmountCurrencies(Currentcy::Ruby) && hand.Tap("Choice/OpenNow", 1.f)) {
        ++hand.Books().chestsForRubies;
        return true;
    }
    if (hand.Tap("ChestReplace/Panel/Close")) ++hand.Books().chestsLetGo;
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

// What a chore may have left open when it was cut short.
bool CloseLeftovers(Hand& hand) {
    constexpr std::string_view LEFT_OPEN[] = {
        "AbilityPanel/Panel/Close", "Heroes/UpgradeTop/Close", "WeaponDetail/Panel/Close", "Salvage/Panel/Close",
        "ChestDetail/Panel/Close",  "ElitePass/Panel/Close",   "Workshop/Panel/Close"};
    return std::ranges::any_of(LEFT_OPEN, [&](std::string_view close) { return hand.Tap(std::string(close), 0.8f); });
}

}  // namespace

bool AnswerPopups(Hand& hand) {
    return CloseLeftovers(hand) || AnswerTutorial(hand) || AnswerNewChapter(hand) || AnswerReveal(hand) ||
           AnswerTokenChoice(hand) || AnswerFullSlots(hand) || AnswerQuickBuy(hand) || AnswerDailyGift(hand);
}

}  // namespace Zorvan3D::inline Tools::HomeChores
