// Games killed at random moments of a purchase or a grant, each followed by a launch: whatever the way of paying, the
// balances and items are then those from before the purchase or those from after it, never a mix. PURCHASE_KILLS says
// how many kills each way gets; the default keeps the suite quick, and a longer run by hand gives firmer figures.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/database.h"
#include "engine/platform/installation.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Save = std::map<std::string, std::string>;

int Kills() {
    const char* kills = std::getenv("PURCHASE_KILLS");
    return kills ? std::atoi(kills) : 3;
}

// A way of paying, by touches: what the save holds first, the way to the last tap before the payment, and that tap
// with what follows it.
struct PurchasePath {
    std::string name;
    std::string setUp;
    std::string toThePurchase;
    std::string purchase;
    std::string scene = "HomeScreen";  // where the purchase is made
};

void PrintTo(const PurchasePath& path, std::ostream* out) {
    *out << path.name;
}

constexpr auto HOME = "until 10 scene HomeScreen\nwait 1\n";
constexpr auto AT_THE_PURCHASE = "print scene";
// The store's record of a payment that the game has not granted yet.
constexpr std::string_view PENDING_PAYMENT = "store_pending_";

bool IsPendingPayment(const std::pair<const std::string, std::string>& entry) {
    return entry.first.starts_with(PENDING_PAYMENT);
}

// Long enough for a payment that the store holds at a kill to be granted by the shop.
constexpr auto LAUNCH = "until 10 scene HomeScreen\nwait 4\n";

constexpr auto RICH = R"(skip-tutorials
store unlock_state_for_new_chapter int 63092857
store user_exp protected 400
store ruby_currentcy protected 3000
store coin_currentcy protected 20000
store pistol_token protected 500
store head_gear_token protected 20
)";

// The detail of the weapon in the second slot.
constexpr auto TO_THE_WEAPON =
    "tap Tabs/Inventory\nwait 1.5\ntap WeaponSlots/W1\nwait 0.5\ntap WeaponBubble/Panel/Buttons/Upgrade\nwait 1\n";

constexpr auto SCROLL_THE_SHOP = R"(press 270,700
move 270,500
move 270,300
release
wait 1
)";

constexpr auto GEARS = R"(store owned_gears text "ga|gb|gc|gd"
store gear_own_state_ga protected 91637409
store gear_config_id_ga int 101
store gear_own_state_gb protected 91637409
store gear_config_id_gb int 101
store gear_own_state_gc protected 91637409
store gear_config_id_gc int 101
store gear_own_state_gd protected 91637409
store gear_config_id_gd int 202
)";

constexpr auto TO_THE_WORKSHOP = R"(tap Tabs/Inventory
wait 1
tap Tabs/Gears
wait 0.5
press 30,640
move 30,560
move 30,400
move 30,240
wait 0.1
release
wait 1
tap Tools/Workshop
wait 1
)";

constexpr auto CRAFT_THREE_HEADS = R"(tap Tabs/Craft
wait 0.6
tap 108,248
tap 216,248
tap 324,248
wait 0.3
)";

constexpr auto OPEN_THE_FIRST_SLOT = R"(tap Slot0
until 1 shown Footers/Start true
wait 0.3
tap Start/Button
wait 0.5
tap Slot0
wait 1
)";

constexpr auto TO_THE_LEGENDARY_OFFER = R"(press 270,300
move 270,400
move 270,500
release
wait 1
tap Offers/Legendary/Note
until 2 shown LegendaryOffer true
wait 0.5
)";

// The trial is paid in rubies and fought with to the next area, where the HUD offers it for good.
constexpr auto TO_THE_TRIAL_PURCHASE = R"(start normal 0 2
wait 2
press 270,800
move 240,740
until 8 shown TrialOffer true
release
wait 1
tap ForRubies
until 1 shown TrialSlots true
wait 0.5
tap Slot1
until 1 shown TrialSlots false
until 2 timescale 1
play-until 150 scene Map_0_Level_2_Area_1
until 4 shown Hud/Trial true
tap Hud/Trial
until 1 shown TrialPurchase true
wait 0.5
)";

constexpr auto FOUR_FULL_SLOTS = R"(store index_chest_0 protected 1
store index_arena_at_index_chest_0 protected 0
store index_chest_1 protected 1
store index_arena_at_index_chest_1 protected 0
store index_chest_2 protected 1
store index_arena_at_index_chest_2 protected 0
store index_chest_3 protected 1
store index_arena_at_index_chest_3 protected 0
store index_arena_replace_chest int 0
)";

std::string Text(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text.append(part);
    return text;
}

const PurchasePath PATHS[] = {
    {"StorePackage", Text({RICH}), "tap Rubies/More\nwait 0.5\ntap R2/Amount\nuntil 2 shown ConfirmPurchase true\n",
     "tap ConfirmPurchase\nwait 1\n"},
    {"ElitePass", Text({RICH}),
     "tap Tabs/Shop\nwait 1\ntap ShopPage/Content/ElitePass/Tile\nuntil 1 shown ElitePassOffer true\nwait 1\ntap "
     "Buy\nuntil 1 shown ConfirmPurchase true\n",
     "tap ConfirmPurchase\nwait 2\n"},
    {"FiveStarOffer", Text({RICH}),
     "tap Rubies/More\nwait 1\npress 270,200\nmove 270,400\nmove 270,600\nmove 270,800\nrelease\nwait "
     "1.5\ntap FiveStars/Note\nuntil 2 shown WeaponOffer true\nwait 0.5\n",
     "tap Body/Buy\nwait 3\n"},
    {"LegendaryOffer", Text({RICH}), Text({"tap Rubies/More\nwait 1\n", TO_THE_LEGENDARY_OFFER}),
     "tap LegendaryOffer/Panel/Body/Buy\nwait 3\n"},
    {"LegendaryReroll", Text({RICH}), Text({"tap Rubies/More\nwait 1\n", TO_THE_LEGENDARY_OFFER}),
     "tap Reroll/Rubies\nwait 1\n"},
    {"CoinsForRubies", Text({RICH}), "tap Coins/More\nwait 1\n", "tap C2/Icon\nwait 1\n"},
    {"ShopChest", Text({RICH}),
     Text({"tap Rubies/More\nwait 0.5\n", SCROLL_THE_SHOP, SCROLL_THE_SHOP,
           "tap Gold/Icon\nuntil 2 shown ChestDetail true\nwait 0.5\n"}),
     "tap Footers/Shop/Buy\nwait 3\n"},
    {"ChestOpening", Text({RICH, "store index_chest_0 protected 1\nstore index_arena_at_index_chest_0 protected 0\n"}),
     OPEN_THE_FIRST_SLOT, "tap Unlocking/OpenNow\nwait 3\n"},
    // A chest won with every slot full, opened at once from the panel that offers to replace one.
    {"ReplacementOpenedNow", Text({RICH, FOUR_FULL_SLOTS, "store kind_chest_need_to_replace int 3\n"}),
     "until 3 shown ChestReplace true\nwait 0.5\n", "tap Choice/OpenNow\nwait 3\n"},
    {"Upgrade", Text({RICH, "give 102 1\n"}), TO_THE_WEAPON, "tap Steps/Upgrade/Button\nwait 1\n"},
    // The tokens missing for the upgrade are bought for rubies in the offer, which then pays for the level.
    {"UpgradeForRubies", Text({RICH, "give 102 1\nstore pistol_token protected 0\n"}),
     Text({TO_THE_WEAPON, "tap Steps/Upgrade/Button\nuntil 2 shown SmartShop/Panel true\nwait 0.5\n"}),
     "tap Shortfall/Buy\nwait 2\n"},
    {"LimitBreak", Text({RICH, "give 102 1 10\n"}), Text({TO_THE_WEAPON, "tap Steps/LimitBreak\nwait 0.5\n"}),
     "tap LimitBreakConfirm/Panel/Body/Confirm\nwait 1\n"},
    // A one-star weapon that was never upgraded goes at once, with no question asked.
    {"Salvage", Text({RICH, "give 101 none\n"}),
     "tap Tabs/Inventory\nwait 1.5\ntap Tools/Salvage\nwait 1.5\ntap Grid/Content/C1\n",
     "tap Panel/Body/Salvage\nwait 2\n"},
    {"Craft", Text({RICH, GEARS}), Text({TO_THE_WORKSHOP, CRAFT_THREE_HEADS}), "tap CraftUI/Craft\nwait 2\n"},
    // Short of tokens, the craft is offered for rubies, and goes on once they are paid.
    {"RubiesForAShortfall", Text({RICH, GEARS, "store head_gear_token protected 0\n"}),
     Text({TO_THE_WORKSHOP, CRAFT_THREE_HEADS, "tap CraftUI/Craft\nuntil 2 shown SmartShop/Panel true\nwait 0.5\n"}),
     "tap Shortfall/Buy\nwait 2\n"},
    // The hero is paid for and owned at once; taking him into use, when the show ends, is a step of its own.
    {"HeroUnlock", Text({RICH}), "tap Tabs/Inventory\nwait 1\ntap Cards/Row/Boulder/Frame\nwait 0.5\n",
     "tap Agent/Unlock\nwait 1\n"},
    {"HeroUpgrade", Text({RICH, "store hero_token protected 50\n"}),
     "tap Tabs/Inventory\nwait 1\ntap Stage/Upgrade\nwait 0.8\n", "tap UpgradeBottom/Cost\nwait 1\n"},
    {"WeaponSlots", Text({RICH}), "tap Tabs/Inventory\nwait 1\ntap Tools/More\nwait 0.6\ntap Choice/Plus\nwait 0.3\n",
     "tap Body/Expand\nwait 0.6\n"},
    {"Sale", Text({RICH, GEARS}), Text({TO_THE_WORKSHOP, "tap 432,248\nwait 0.3\n"}), "tap SellUI/Sell\nwait 1\n"},
    // Inside a level, with the match frozen under the offer.
    {"TrialWeapon", Text({RICH}),
     "start normal 0 2\nwait 2\npress 270,800\nmove 240,740\nuntil 8 shown TrialOffer true\nrelease\nwait 1\n",
     "tap ForRubies\nwait 1\n", "Map_0_Level_2_Area_0"},
    // Kept for good in the next area, for rubies. Bought with money instead, a payment that a kill cuts off is granted
    // by the shop at the next launch as the pack of rubies that it is, since the trial has ended by then.
    {"TrialKept", Text({RICH, "store drop_weapon_in_gameplay int 1\n"}), TO_THE_TRIAL_PURCHASE,
     "tap TrialPurchase/Panel/Body/Buy\nwait 1\n", "Map_0_Level_2_Area_1"},
    // Grants that nothing is paid for: each must be whole, or not yet given.
    {"DailyGift", Text({RICH, "store claimmed_time_dg text \"\"\n"}), "until 2 shown DailyGift true\nwait 0.5\n",
     "tap Buttons/Claim\nwait 1\n"},
    {"ElitePassTier", Text({RICH}), "tap Shortcuts/Pass\nuntil 1 shown Popups/ElitePass true\nwait 3.5\n",
     "tap Tier1/Free\nwait 1\n"},
    {"EventReward",
     Text({RICH, "store state_effect_unlocked_event_ui int 1\nstore has_reward_classic_m protected 1\n"}),
     "tap Tabs/Events\nwait 1.5\n", "tap Collect/Claim\nwait 1\n"},
    {"AdvertReward", Text({RICH}), "", "tap Shortcuts/Advert\nuntil 5 text Views/Label 4/5\nwait 3\n"},
    // Unlocked on the clock of the run's start, so ready at once.
    {"ReadyChest",
     Text({RICH, "store index_chest_0 protected 1\nstore index_arena_at_index_chest_0 protected 0\n",
           "store open_chest_time_0 text 5250398882427387904\n"}),
     "", "tap Slot0\nuntil 1 shown RewardReveal true\nwait 3\n"},
};

class PurchaseKills : public testing::TestWithParam<PurchasePath> {
protected:
    struct Run {
        bool isKilled = false;
        bool reachedThePurchase = false;
        bool leftAPaymentWaiting = false;
        Clock::duration afterThePurchase{};
    };

    // Runs a script on a save, killing the game that long after it reaches the purchase, if at all.
    Run Drive(const fs::path& save, const std::string& script, std::optional<Clock::duration> killAfter) const {
        WriteFile(save / "script.drive", script);
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            dup2(ends[1], STDOUT_FILENO);
            close(ends[0]);
            close(ends[1]);
            freopen("/dev/null", "w", stderr);
            const std::string tool = (fs::canonical("/proc/self/exe").parent_path() / "zorvan-dev").string();
            const std::string folder = save.string();
            const std::string file = (save / "script.drive").string();
            execl(tool.c_str(), tool.c_str(), "drive", file.c_str(), "--save-dir", folder.c_str(), nullptr);
            _exit(127);
        }
        close(ends[1]);
        Run run;
        std::string output;
        char buffer[256];
        Clock::time_point reached;
        for (ssize_t read = 0; (read = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
            output.append(buffer, static_cast<std::size_t>(read));
            if (run.reachedThePurchase || output.find(GetParam().scene + "\n") == std::string::npos) continue;
            run.reachedThePurchase = true;
            reached = Clock::now();
            if (!killAfter) continue;
            std::this_thread::sleep_for(*killAfter);
            kill(child, SIGKILL);
            run.isKilled = true;
            break;
        }
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        run.afterThePurchase = Clock::now() - reached;
        if (!run.isKilled) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << script;
        }
        return run;
    }

    static Save Read(const fs::path& save) {
        Save read;
        for (const auto& row : engine::Database(save / "save.db").Run("SELECT key, value FROM preferences")) {
            const auto& value = row[1];
            read[std::get<std::string>(row[0])] = std::holds_alternative<int>(value)
                                                      ? std::to_string(std::get<int>(value))
                                                      : std::get<std::string>(value);
        }
        return read;
    }

    // The save as the next launch finds it, after a run of that script on a copy of the prepared one.
    Save Outcome(const std::string& script, std::optional<Clock::duration> killAfter = std::nullopt,
                 Run* run = nullptr) const {
        const engine::TemporaryFolder copy;
        fs::copy(mPrepared.Path(), copy.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        Run done = Drive(copy.Path(), script, killAfter);
        done.leftAPaymentWaiting = std::ranges::any_of(Read(copy.Path()), IsPendingPayment);
        if (run) *run = done;
        Drive(copy.Path(), LAUNCH, std::nullopt);
        return Read(copy.Path());
    }

    engine::TemporaryFolder mPrepared;
    engine::RandomStream mRandom{11};
};

// Only what the purchase changes is compared, since a kill before it leaves the way there half walked.
std::vector<std::string> Changed(const Save& before, const Save& after) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value) keys.push_back(key);
    }
    for (const auto& [key, value] : before) {
        if (!after.contains(key)) keys.push_back(key);
    }
    return keys;
}

bool Agrees(const Save& save, const Save& with, const std::vector<std::string>& keys) {
    return std::ranges::all_of(keys, [&](const std::string& key) {
        const auto mine = save.find(key);
        const auto theirs = with.find(key);
        if (mine == save.end() || theirs == with.end()) return mine == save.end() && theirs == with.end();
        return mine->second == theirs->second;
    });
}

TEST_P(PurchaseKills, LeaveThePlayerWithTheStateBeforeOrAfterThePurchase) {
    const PurchasePath& path = GetParam();
    Drive(mPrepared.Path(), Text({path.setUp, HOME}), std::nullopt);
    const std::string toThePurchase = Text({HOME, path.toThePurchase, AT_THE_PURCHASE, "\n"});
    const std::string whole = Text({toThePurchase, path.purchase});
    const Save before = Outcome(toThePurchase);
    Run reference;
    const Save after = Outcome(whole, std::nullopt, &reference);
    ASSERT_TRUE(reference.reachedThePurchase);
    const std::vector<std::string> changed = Changed(before, after);
    ASSERT_FALSE(changed.empty()) << "the purchase changed nothing";

    int endedBefore = 0;
    int endedAfter = 0;
    int grantedAtLaunch = 0;
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(reference.afterThePurchase).count();
    for (int kill = 0; kill < Kills(); ++kill) {
        // The payment comes within a frame or two of that tap: most kills fall close to it.
        const float early = std::pow(mRandom.Value(), 4.f);
        const auto delay = std::chrono::microseconds(static_cast<int>(early * static_cast<float>(window)));
        Run run;
        const Save killed = Outcome(whole, delay, &run);
        ASSERT_TRUE(run.isKilled);
        // A payment that the store took and the game never granted would leave the player poorer.
        const bool isPaidFor = std::ranges::any_of(killed, IsPendingPayment);
        ASSERT_FALSE(isPaidFor) << "killed " << delay.count() << " us in, the next launch left a payment ungranted";
        const bool isBefore = Agrees(killed, before, changed);
        const bool isAfter = Agrees(killed, after, changed);
        endedBefore += isBefore;
        endedAfter += isAfter;
        grantedAtLaunch += run.leftAPaymentWaiting && isAfter;
        if (isBefore || isAfter) continue;
        std::string between;
        for (const std::string& key : changed) {
            const auto value = killed.find(key);
            between += engine::Format("\n  {}: {}", key, value == killed.end() ? "none" : value->second);
        }
        FAIL() << "killed " << delay.count() << " us after the last tap before the purchase, the save holds" << between;
    }
    std::printf(
        "%s: %d kills within %lld us of the last tap before the purchase: %d left it undone, %d done (%d of them by "
        "the "
        "next launch, from a payment that the kill cut off)\n",
        path.name.c_str(), Kills(), static_cast<long long>(window), endedBefore, endedAfter, grantedAtLaunch);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOfPaying, PurchaseKills, testing::ValuesIn(PATHS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
