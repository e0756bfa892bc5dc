/*
 * Checks what the economy hands out against the content that must back it: chests, currencies,
 * loot, shop packages and the elite pass. Each rule loads the assets it needs, compares them with
 * an enum, a catalogue or a user interface template, and reports on the asset, file or folder to
 * be corrected. The pass is checked twice: once that its heroes exist, and once that its hand-made
 * rows show what its tiers grant, for which LookOf turns a tier's reward into the expected label
 * and icon.
 */
#include "check/authoring_rule.h"
#include "check/rule_book.h"
#include "core/config/chests/chest_configuration.h"
#include "core/config/chests/chest_manager.h"
#include "core/config/economy/elite_pass_so.h"
#include "core/config/economy/iap_package_configurations.h"
#include "core/config/heroes/hero_configurations.h"
#include "core/config/level/loot_item_config.h"
#include "core/config/weapons/weapon_configurations.h"
#include "core/utils/lookup.h"
#include "economy/elite_pass/elite_pass_ui.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline Tools {

namespace {

constexpr auto CHESTS_FILE = "templates/managers/chests.yaml";

void CheckChests(engine::Content& content) {
    const auto chests = content.LoadAssets<Zorvan3D_ChestConfiguration>();
    for (const ChestKind kind : engine::ValuesOf<ChestKind>()) {
        // Counting catches both a kind with no chest (0) and one with two (2), which a plain
        // search would let through.
        const auto count = std::ranges::count(chests, kind, [](const auto& chest) { return chest->ChestKind(); });
        ReportOnFolder(content, "config/chests")
            .Require(count == 1, engine::Format("there must be one {}, not {}", kind, count));
    }
    // A chest that was won or paid for opens through the registry, and one of a kind that it lacks never opens.
    const auto registry = content.LoadTemplate("managers/chests")->GetComponent<Zorvan3D_ChestManager>();
    const engine::Report report = ReportOnFile(content, CHESTS_FILE);
    // One error stands for all kinds here, since the loop below needs a registry to ask.
    if (!registry) return report.Error("it needs a Zorvan3D_ChestManager");
    for (const ChestKind kind : engine::ValuesOf<ChestKind>()) {
        const auto chest = registry->GetChestConfiguration(kind);
        // The kind is compared as well as the pointer, so a lookup that answers with a chest of
        // another kind also fails.
        report.Require(chest && chest->ChestKind() == kind,
                       engine::Format("the chests need a configuration of kind {} listed under it", kind));
    }
}

void CheckCurrencies(engine::Content& content) {
    for (const auto& looks : content.LoadAssets<Zorvan3D_CurrencyConfiguration>()) {
        // Each table must be complete by itself: a second table does not fill the gaps of the
        // first.
        for (const Currentcy kind : engine::ValuesOf<Currentcy>()) {
            if (kind == Currentcy::None) continue;
            // Money has a symbol for its prices, and nothing to show as an item.
            if (kind == Currentcy::RealMonney) {
                ReportOn(content, *looks)
                    .Require(!looks->GetSymbolForTMPOfCurrency(kind).empty(), "money lacks a symbol");
                continue;
            }
            const bool hasTexts =
                !looks->GetCurrencyName(kind).empty() && !looks->GetSymbolForTMPOfCurrency(kind).empty();
            const bool hasSprites =
                looks->GetCurrencyIcon(kind) && looks->GetTokenIcon(kind) && looks->GetFrameIcon(kind);
            ReportOn(content, *looks)
                .Require(hasTexts && hasSprites, engine::Format("{} lacks a name, a symbol, an icon or a frame", kind));
        }
    }
}

void CheckLoot(engine::Content& content) {
    for (const auto& loot : content.LoadAssets<Zorvan3D_LootItemConfig>()) {
        // Maps count from 0 up to MAP_COUNT - 1, and the message uses the same index, so "map 0"
        // is the first one.
        for (int map = 0; map < MAP_COUNT; ++map) {
            const bool isListed = !loot->GetLootItemInfo(map)._listDropRatioOfAmountItems.empty();
            ReportOn(content, *loot).Require(isListed, engine::Format("nothing drops on map {}", map));
        }
    }
}

// The player pays whether or not there is anything to grant.
void CheckPackages(engine::Content& content) {
    const auto weapons = content.LoadAssets<Zorvan3D_WeaponConfigurations>();
    // Lives outside the loop so that ids are compared across packages, not within one.
    UniqueIds<std::string> products;
    for (const auto& asset : content.LoadAssets<Zorvan3D_IAPPackageConfigurations>()) {
        const engine::Report report = ReportOn(content, *asset);
        const IAPPackage& package = asset->IAPPackage();
        report.Require(package.Price() > 0.f, "a package needs a price");
        for (const IAPWeapon& item : package.ListIAPWeapons()) {
            const int id = item.WeaponConfigurationsID();
            report.At(item.Where())
                .Require(FindIf(weapons, [&](const auto& weapon) { return weapon->ConfigID() == id; }),
                         engine::Format("there is no weapon {}", id));
        }
        // A chest bought in the shop opens once, on the spot, and its package grants nothing else.
        if (!package.ListIAPChests().empty()) {
            const auto& chests = package.ListIAPChests();
            // Both the number of entries and the amount matter: one entry with an amount of 2
            // fails, and so do two entries of 1 each.
            report.Require(chests.size() == 1 && chests.front().Amount() == 1 && package.ListIAPCurrencies().empty(),
                           "a chest package holds one chest and nothing else");
        }
        // From here on only real money counts: a package bought with a game currency claims no
        // product id and may leave its id or kind empty.
        if (package.BuyByCurrencyKind() != Currentcy::RealMonney) continue;

        products.Claim(package.PackageID(), report);
        report.Require(!package.PackageID().empty() && !package.PackageKind().empty(),
                       "the store sells only a package that has an id and a kind");
        // This is stricter than the chest rule above: a package with a single chest passes there,
        // yet fails here once its price is in real money.
        report.Require(package.ListIAPChests().empty() && package.ListIAPHeroes().empty() &&
                           package.ListIAPWeapons().empty() && package.ListIAPGears().empty(),
                       "a purchase with money credits currencies only");
    }
}

void CheckPassHeroes(engine::Content& content) {
    const auto heroes = content.LoadAssets<Zorvan3D_HeroConfigurations>();
    for (const auto& pass : content.LoadAssets<Zorvan3D_ElitePassSO>()) {
        for (int level = 0; level < pass->GetAmountTierLevels(); ++level) {
            const TierInfo& tier = pass->GetGetTierInfoBasedOnTierLevel(level);
            // The braces copy both rewards into a list that lives as long as the loop, so the
            // reference stays valid.
            for (const IAPHero& reward : {tier.NewHeroFreePass(), tier.NewHeroElitePass()}) {
                const bool exists = FindIf(heroes, [&](const auto& hero) { return hero->HeroID() == reward.HeroID(); });
                // An amount of 0 or less means that the track grants no hero, and its id is then
                // ignored: amount 0 with an unknown id passes, amount 1 with the same id fails.
                ReportOn(content, *pass)
                    .Require(reward.Amount() <= 0 || exists, engine::Format("there is no hero '{}'", reward.HeroID()));
            }
        }
    }
}

// The pass's rows are drawn by hand, each beside its tier's rewards: what a row names, and the icon of a currency or a
// chest, must be what its tier grants, or the ladder promises one reward and pays another.
struct TrackLook {
    std::string kind;                  // the label under the icon, upper-cased; none for coins and rubies
    engine::Ref<engine::Sprite> icon;  // when the content has one for it
};

// Gives the look of one track's reward by taking the first thing granted, in the order hero,
// chest, weapon, gear, weapon tokens, gear tokens, currency. A tier with a weapon of rarity 3 and
// 20 weapon tokens therefore reads "3-STAR WEAPON". A null icon tells CheckPassRows not to compare
// the picture, so only chests and currencies can have theirs checked.
TrackLook LookOf(engine::Content& content, const Zorvan3D_CurrencyInfo& currency, int weaponTokens, int gearTokens,
                 const AmountWeaponAndGear& weapons, const AmountWeaponAndGear& gears, const IAPChest& chest,
                 const IAPHero& hero) {
    if (hero.Amount() > 0) {
        const auto heroes = content.LoadAssets<Zorvan3D_HeroConfigurations>();
        const auto found = FindIf(heroes, [&](const auto& each) { return each->HeroID() == hero.HeroID(); });
        // An unknown hero falls back to its raw id, not upper-cased. CheckPassHeroes is what
        // reports it as missing.
        return {found ? engine::ToUpper((*found)->HeroName()) : hero.HeroID(), nullptr};
    }
    if (chest.Amount() > 0) {
        const auto chests = content.LoadAssets<Zorvan3D_ChestConfiguration>();
        const auto found = FindIf(chests, [&](const auto& each) { return each->ChestKind() == chest.ChestKind(); });
        if (!found) return {engine::Format("{}", chest.ChestKind()), nullptr};
        return {engine::ToUpper((*found)->ChestName()), (*found)->IconChest()};
    }
    if (weapons.Amount() > 0) return {engine::Format("{}-STAR WEAPON", weapons.Rarity()), nullptr};
    if (gears.Amount() > 0) return {engine::Format("{}-STAR GEAR", gears.Rarity()), nullptr};
    if (weaponTokens > 0) return {"WEAPON TOKENS", nullptr};
    if (gearTokens > 0) return {"GEAR TOKENS", nullptr};
    const auto looks = content.LoadAssets<Zorvan3D_CurrencyConfiguration>();
    // The first currency table supplies the icon; with no table the icon stays null and is not
    // compared.
    const auto icon = looks.empty() ? nullptr : looks.front()->GetCurrencyIcon(currency._currencyKind);
    if (currency._currencyKind == Currentcy::HeroToken) return {"HERO TOKENS", icon};
    return {"", icon};
}

// Walks the pass's rows and tiers side by side, row 0 with tier 0 and so on, and compares the text
// and sprite set in each row with what LookOf expects of its tier. The order of the rows in the
// list is therefore part of what is checked.
void CheckPassRows(engine::Content& content) {
    const auto popup = content.LoadTemplate("popups/elite_pass");
    const auto screen = popup ? popup->GetComponent<Zorvan3D_ElitePassUI>() : nullptr;
    const engine::Report report = ReportOnFile(content, "templates/popups/elite_pass.yaml");
    if (!screen) return report.Error("it needs a Zorvan3D_ElitePassUI");
    const Zorvan3D_ElitePassSO& pass = screen->ElitePass();
    const auto& rows = screen->ListTierUI();
    report.Require(static_cast<int>(rows.size()) == pass.GetAmountTierLevels(),
                   engine::Format("{} rows for {} tiers", rows.size(), pass.GetAmountTierLevels()));
    // Stops at the shorter of the two, as a mismatch has already been reported: with 5 rows and 7
    // tiers, tiers 0 to 4 are still compared. The cast keeps the comparison between signed
    // numbers.
    for (std::size_t level = 0; level < rows.size() && static_cast<int>(level) < pass.GetAmountTierLevels(); ++level) {
        const TierInfo& tier = pass.GetGetTierInfoBasedOnTierLevel(static_cast<int>(level));
        // The track's name is also the name of the child object in the row, so "Free" leads to
        // "Free/Kind" and "Free/Icon". Renaming one means renaming the other.
        const std::pair<const char*, TrackLook> tracks[] = {
            {"Free",
             LookOf(content, tier.CurrencyFreePass(), tier.AmountWeaponTokenFreePass(), tier.AmountGearTokenFreePass(),
                    tier.NewWeaponFreePass(), tier.NewGearFreePass(), tier.NewChestFreePass(), tier.NewHeroFreePass())},
            {"Elite", LookOf(content, tier.CurrencyElitePass(), tier.AmountWeaponTokenElitePass(),
                             tier.AmountGearTokenElitePass(), tier.NewWeaponElitePass(), tier.NewGearElitePass(),
                             tier.NewChestElitePass(), tier.NewHeroElitePass())},
        };
        for (const auto& [track, look] : tracks) {
            const auto kind = rows[level]->Object().FindChild(engine::Format("{}/Kind", track));
            const auto icon = rows[level]->Object().FindChild(engine::Format("{}/Icon", track));
            const auto text = kind ? kind->GetComponent<engine::Text>() : nullptr;
            const auto image = icon ? icon->GetComponent<engine::Image>() : nullptr;
            // A missing label reads as empty text, which matches a reward that expects no label
            // but fails for one that does.
            const std::string shown = text ? text->GetText() : "";
            // Messages count rows from 1, so level 0 is called row 1.
            report.Require(shown == look.kind, engine::Format("row {}'s {} reward reads \"{}\", its tier grants \"{}\"",
                                                              level + 1, track, shown, look.kind));
            // An expected icon makes the image mandatory: a row without one fails just like a row
            // with the wrong sprite.
            report.Require(
                !look.icon || (image && image->GetSprite() == look.icon),
                engine::Format("row {}'s {} reward shows another icon than what its tier grants", level + 1, track));
        }
    }
}

const AuthoringRule CHESTS("chests", CheckChests);
const AuthoringRule CURRENCIES("currencies", CheckCurrencies);
const AuthoringRule LOOT("loot", CheckLoot);
const AuthoringRule PACKAGES("packages", CheckPackages);
const AuthoringRule PASS_HEROES("pass heroes", CheckPassHeroes);
// No rule here reads what another one found, so the order in which they run does not matter.
const AuthoringRule PASS_ROWS("pass rows", CheckPassRows);

}  // namespace

}  // namespace Zorvan3D::inline Tools
