// Every page and popup of the home screen and of a match, as a player with some months of play behind him sees it.
// Each is reached by touches from a launch on a save of its own, and drawn on the two heights that bound the screens
// the game is laid out for.

#include <array>
#include <iostream>
#include <sstream>

#include "drive/command.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/platform/installation.h"
#include "engine/render/offscreen.h"
#include "gallery/exhibits.h"

namespace Zorvan3D::inline Tools {
namespace {

using engine::Pixels;

constexpr int WIDTH = 540;
// From short to tall: DrawScreen takes the last one for the height of the whole sheet, so a new
// height has to keep this order.
constexpr std::array HEIGHTS{960, 1200};
constexpr int GAP = 8;

// A save with some of everything: weapons in the backpack and out of it, gears, a hero raised, chests in slots,
// currencies to spend, and the events open.
constexpr std::string_view PLAYERS_SAVE = R"(
skip-tutorials
store unlock_state_for_new_chapter int 63092857
store state_of_unlocking_shopui_effect int 1
store unlocking_eventui_fx int 1
store user_exp protected 400
store coin_currentcy protected 24850
store ruby_currentcy protected 640
store hero_token protected 60
store pistol_token protected 300
store smg_token protected 120
store hero_upgrade_lv_hero_id_1 protected 9
store index_chest_0 protected 1
store index_arena_at_index_chest_0 protected 0
store index_chest_1 protected 2
store index_arena_at_index_chest_1 protected 1
store index_chest_2 protected 4
store index_arena_at_index_chest_2 protected 2
give 102 1 12
give 201 2 8
give 305 3 30
give 404 none
give 602 none 5
give-gear 101
give-gear 202
give-gear 303
give-gear 404
)";

// The same steps open FULL_ARMOURY, INVENTORY, INVENTORY_LOW and SHOP, written out in full each
// time, so a change to how the home screen is awaited has to be made there as well.
constexpr std::string_view HOME = "until 8 scene HomeScreen; wait 1.5";
// Every weapon slot taken, so that PLAY warns.
constexpr std::string_view FULL_ARMOURY =
    "give 202 none; give 303 none; give 505 none; give 601 none; give 103 none; give 203 none; give 304 none; "
    "give 405 none; give 501 none; give 104 none; give 204 none; give 401 none; give 502 none; give 603 none; "
    "until 8 scene HomeScreen; wait 1.5";
constexpr std::string_view INVENTORY = "until 8 scene HomeScreen; wait 1.5; tap Tabs/Inventory; wait 1.5";
// INVENTORY with a drag after it: the finger goes down at 700 and moves up to 100 in three steps
// of 200, in the middle of the 540 pixels of width, which brings up the lower part of the page.
constexpr std::string_view INVENTORY_LOW =
    "until 8 scene HomeScreen; wait 1.5; tap Tabs/Inventory; wait 1.5; "
    "press 270,700; move 270,500; move 270,300; move 270,100; release; wait 1.5";
constexpr std::string_view SHOP = "until 8 scene HomeScreen; wait 1.5; tap Tabs/Shop; wait 1.5";
constexpr std::string_view MATCH = "start normal 0 0; wait 0.5";
// The super weapon's stand of a level, walked up to.
constexpr std::string_view TRIAL_STAND =
    "store ruby_currentcy protected 100; start normal 0 2; wait 2; press 270,800; move 240,740; "
    "until 8 shown TrialOffer true; release";
// The last boss, for a hero with nothing but his first pistol.
constexpr std::string_view LOSING = "start normal 4 3; autoplay 150";

// A screen is where it is reached from, and the touches that bring it up there: drive commands, split by ';'.
struct Screen {
    // Becomes the exhibit's name, so --only finds it as screens/home/shop, and the sheet's file is
    // named after it.
    std::string_view name;
    // Runs after the save's commands and before the steps. Where it adds nothing, the steps
    // themselves have to wait for the first scene.
    std::string_view from;
    // May add nothing, when the route already ends on the page to be drawn.
    std::string_view steps;
    // Commands as well, not a file: they run first, in the game just launched. An entry that names
    // no save gets the well-stocked one.
    std::string_view save = PLAYERS_SAVE;
};

// What a first launch finds, and what it has once the tutorials are done.
constexpr std::string_view NEW_PLAYER;
// Gives no weapons, heroes or currencies, unlike PLAYERS_SAVE, which begins with the same command.
constexpr std::string_view FIRST_PISTOL = "skip-tutorials";

// Each entry is played from a launch of its own, once for each height, so none can build on what
// another has done. The touches therefore repeat whatever leads up to a popup, and the waits
// between them give a page time to settle before the next touch or the picture. The order here is
// the order in which the sheets are drawn.
const std::array SCREENS{
    Screen{"home/battle", HOME, ""},
    Screen{"home/inventory", INVENTORY, ""},
    Screen{"home/inventory-weapons", INVENTORY_LOW, ""},
    Screen{"home/shop", SHOP, ""},
    Screen{"home/shop-currencies", HOME, "tap Rubies/More; wait 1.5"},
    Screen{"home/events", HOME, "tap Tabs/Events; wait 1.5"},
    Screen{"home/hero-upgrade", INVENTORY, "tap Stage/Upgrade; wait 1.5"},
    Screen{"home/hero-locked", INVENTORY, "tap Row/Boulder/Frame; wait 1"},
    Screen{"home/hero-ability", INVENTORY, "tap Stage/Upgrade; wait 1.5; tap Milestones/Content/Lv5; wait 1"},
    Screen{"home/inventory-gears", INVENTORY_LOW, "tap Tabs/Gears; wait 1"},
    Screen{"home/inventory-resources", INVENTORY_LOW, "tap Tabs/Resources; wait 1"},
    Screen{"popup/daily-gift", "",
           "store order_claim_dg protected 4; store claimmed_time_dg text 2024-12-31T12:00:00; "
           "until 8 scene HomeScreen; until 3 shown DailyGift true; wait 1.5"},
    Screen{"popup/elite-pass", HOME, "tap Shortcuts/Pass; wait 3.5"},
    Screen{"popup/elite-pass-offer", HOME, "tap Shortcuts/Pass; wait 3.5; tap Header/Activate; wait 1.5"},
    Screen{"popup/chest-detail", HOME, "tap Slot0; wait 1"},
    Screen{"popup/arena-chests", HOME, "tap Chests/Info; wait 1"},
    Screen{"popup/settings", HOME, "tap Header/Bar/Settings; wait 1"},
    Screen{"popup/quit", HOME, "back; wait 1"},
    Screen{"popup/advert", HOME, "tap Shortcuts/Advert; wait 1"},
    Screen{"popup/weapon-bubble", INVENTORY, "tap WeaponSlots/W1; wait 1"},
    Screen{"popup/weapon-upgrade", INVENTORY,
           "tap WeaponSlots/W1; wait 1; tap WeaponBubble/Panel/Buttons/Upgrade; wait 1"},
    Screen{"popup/power", INVENTORY, "tap Loadout/Power; wait 1"},
    Screen{"popup/salvage", INVENTORY, "tap Tools/Salvage; wait 1"},
    Screen{"popup/purchase", SHOP, "tap Rubies/More; wait 1.5; tap Grid/R1; wait 1"},
    Screen{"popup/five-star-offer", SHOP, "tap Offers/FiveStars; wait 1.5"},
    Screen{"popup/legendary-offer", SHOP, "tap Offers/Legendary/Title; wait 1.5"},
    Screen{"popup/weapon-preview", SHOP,
           "tap Offers/FiveStars/Title; until 2 shown WeaponOffer true; wait 0.5; tap WeaponOffer/Panel/Body/Details; "
           "until 2 shown WeaponPreview true; wait 1"},
    Screen{"popup/special-offer", HOME, "tap Shortcuts/Offer/Label; until 2 shown SpecialOffer true; wait 1"},
    Screen{"popup/weapon-detail", INVENTORY_LOW,
           "tap Weapons/Weapon0; wait 0.5; tap WeaponBubble/Panel/Buttons/Upgrade; wait 1"},
    Screen{"popup/compare", INVENTORY_LOW,
           "tap Weapons/Weapon0; wait 0.5; tap WeaponBubble/Panel/Buttons/Upgrade; wait 1; tap Steps/Compare; wait 1"},
    Screen{"popup/gear-bubble", INVENTORY_LOW, "tap Tabs/Gears; wait 1; tap Gears/Gear0; wait 0.5"},
    Screen{"popup/gear-detail", INVENTORY_LOW,
           "tap Tabs/Gears; wait 1; tap Gears/Gear0; wait 0.5; tap \"DETAILS\"; wait 1"},
    Screen{"popup/workshop", INVENTORY_LOW, "tap Tabs/Gears; wait 1; tap Tools/Workshop; wait 1"},
    Screen{"popup/resource-detail", INVENTORY_LOW, "tap Tabs/Resources; wait 1; tap Resources/PistolToken; wait 1"},
    Screen{"popup/backpack-slots", INVENTORY_LOW, "tap Tools/More; wait 1"},
    Screen{"popup/smart-shop", INVENTORY_LOW,
           "store pistol_token protected 0; tap Weapons/Weapon0; wait 0.5; tap WeaponBubble/Panel/Buttons/Upgrade; "
           "wait 1; tap Steps/Upgrade/Button; wait 1"},
    Screen{"popup/connection", HOME, "network off; wait 3"},
    Screen{"popup/inventory-full", FULL_ARMOURY, "tap Play; until 2 shown InventoryFull true; wait 1"},
    Screen{"popup/credits", HOME, "tap Header/Bar/Settings; wait 1; tap Buttons/ShowCredits; wait 1"},
    Screen{"popup/chest-replace", "",
           "store index_chest_3 protected 3; store index_arena_at_index_chest_3 protected 0; "
           "store kind_chest_need_to_replace int 4; store index_arena_replace_chest int 0; until 8 scene HomeScreen; "
           "until 2 shown ChestReplace true; wait 1"},
    Screen{"popup/chest-opening", HOME,
           "tap Slot0; wait 1; tap Start/Button; wait 0.5; background 14500; tap Slot0; until 2 shown RewardReveal "
           "true; wait 0.8"},
    Screen{"popup/chest-rewards", HOME,
           "tap Slot0; wait 1; tap Start/Button; wait 0.5; background 14500; tap Slot0; until 2 shown RewardReveal "
           "true; wait 0.3; tap Panel/Skip; wait 1.5"},
    Screen{"popup/select-token", HOME,
           "store medal_token protected 10; tap Shortcuts/Pass; wait 3.5; tap Tier2/Free; until 2 shown SelectToken "
           "true; wait 0.8"},
    Screen{"match/loading", HOME, "tap Play; until 2 scene LoadingGameplay; wait 0.3"},
    Screen{"match/fight", MATCH, "play 4"},
    Screen{"match/pause", MATCH, "play 2; tap Pause; wait 0.5"},
    Screen{"match/revive", LOSING, "wait 1", FIRST_PISTOL},
    Screen{"match/defeat", LOSING, "wait 1; tap Revive/Panel/Close; until 5 outcome lose; wait 2", FIRST_PISTOL},
    Screen{"match/victory", MATCH, "autoplay 200; wait 4"},
    Screen{"match/first-fight", "", "until 10 scene TutorialGameplay_Attack; wait 3", NEW_PLAYER},
    Screen{"match/first-chest", "",
           "until 10 scene TutorialGameplay_Attack; play-until 150 scene TutorialGameplay_OpenChest; wait 2.5",
           NEW_PLAYER},
    Screen{"home/first-visit", "",
           "until 10 scene TutorialGameplay_Attack; autoplay 150; tap Claim; until 8 scene HomeScreen; "
           "until 4 shown Tutorial/Finger true; wait 0.5",
           NEW_PLAYER},
    Screen{"match/trial-offer", TRIAL_STAND, "wait 1"},
    Screen{"match/trial-slots", TRIAL_STAND, "wait 1; tap ForRubies; until 1 shown TrialSlots true; wait 1"},
    Screen{"match/trial-purchase", TRIAL_STAND,
           "wait 1; tap ForRubies; until 1 shown TrialSlots true; wait 1; tap Slot1; until 2 timescale 1; "
           "play-until 150 scene Map_0_Level_2_Area_1; until 4 shown Hud/Trial true; tap Hud/Trial; "
           "until 1 shown TrialPurchase true; wait 1",
           FIRST_PISTOL},
    Screen{"match/boss", "", "start normal 0 3; play 8"},
    Screen{"match/classic", "", "start classic 0 0; play 3"},
    Screen{"match/bomb", "", "start bomb 0 0; play 3"},
};

// Turns a screen into a flat list of commands, one to an entry, ready for Words.
std::vector<std::string> Steps(const Screen& screen) {
    std::vector<std::string> steps;
    // The order matters: the save has to be filled before the route starts the game's pages, and
    // the route has to arrive before the steps touch anything.
    for (const std::string_view part : {screen.save, screen.from, screen.steps}) {
        // With each ';' turned into a line break, the save's lines and the one-line routes split
        // alike: "tap Slot0; wait 1" gives "tap Slot0" and, once trimmed, "wait 1". The split does
        // not look at quotes, so a quoted text in these scripts cannot hold a ';'.
        for (std::string line : engine::Split(engine::Replace(part, ";", "\n"), '\n')) {
            line = engine::Trim(line);
            // Leaves out blank lines, such as the one that PLAYERS_SAVE has right after its
            // opening bracket; they would come to Command::Run without a single word.
            if (!line.empty()) steps.push_back(std::move(line));
        }
    }
    return steps;
}

// Keeps the answers of commands such as `autoplay` off standard output, which lists the sheets alone.
class QuietAnswers {
public:
    // Swaps the buffer of std::cout for that of the sink and keeps the old one. What is written in
    // the meantime collects in the sink and is dropped with it.
    QuietAnswers() : mOutput(std::cout.rdbuf(mSink.rdbuf())) {}
    // Runs before the members are destroyed, so std::cout has its own buffer back by the time the
    // sink's is gone. This also holds when an exception leaves Photograph.
    ~QuietAnswers() { std::cout.rdbuf(mOutput); }
    // A copy would put the old buffer back a second time, perhaps while the first still means to
    // keep the output quiet.
    QuietAnswers(const QuietAnswers&) = delete;
    QuietAnswers& operator=(const QuietAnswers&) = delete;

private:
    // Must be declared before mOutput: members are set up in this order, and the initialiser of
    // mOutput already uses the sink's buffer.
    std::ostringstream mSink;
    // Borrowed from std::cout, to be handed back and not deleted.
    std::streambuf* mOutput;
};

// Plays one screen in a game of its own and returns its last picture. Any step that fails ends the
// whole run with a Failure.
Pixels Photograph(const Options& options, const Screen& screen, int height) {
    // The order of these locals counts. They are destroyed in reverse, so the driver goes first,
    // while its save folder still exists and the output is still quiet.
    const QuietAnswers quiet;
    const engine::TemporaryFolder save;
    // A copy, so that the folder and the size set here do not carry over into the next launch.
    Options own = options;
    own.saveFolder = save.Path();
    own.screenSize = engine::Vector2Int(WIDTH, height);
    Driver driver(own, {});
    for (const std::string& step : Steps(screen)) {
        try {
            Command::Run(driver, Words(step));
            // Looks at the log after each step and not once at the end, so that an error is
            // reported with the command that brought it about.
            driver.CheckLog();
        } catch (const std::exception& error) {
            // Adds what the inner error cannot know, as in "the screen popup/settings at 960 high:
            // wait 1: ...", since the same screen may work at one height and fail at the other.
            engine::Fail(engine::Format("the screen {} at {} high: {}: {}", screen.name, height, step, error.what()));
        }
    }
    // Has to come before Close, while the world that the steps have led to is still there to be
    // drawn.
    Pixels picture = engine::World::Get<engine::Offscreen>().Shoot();
    driver.Close();
    return picture;
}

// The shorter screen beside the taller, both top-aligned.
Pixels DrawScreen(Studio& studio, const Screen& screen) {
    // The gap stands between the pictures and not after the last: 2 * (540 + 8) - 8 = 1088 pixels.
    // The sheet is 1200 high, so 240 rows of backdrop remain under the shorter picture.
    Pixels sheet(static_cast<int>(HEIGHTS.size()) * (WIDTH + GAP) - GAP, HEIGHTS.back(), Studio::BACKDROP);
    return studio.Elsewhere([&] {
        int x = 0;
        for (const int height : HEIGHTS) {
            sheet.Overlay(Photograph(studio.GameOptions(), screen, height), x, 0);
            // Puts the second picture at 548, just past the first and the gap.
            x += WIDTH + GAP;
        }
        return sheet;
    });
}

// Launches nothing itself. A game starts only when a closure is called, so with --only the screens
// that do not match cost no time.
std::vector<Exhibit> ListScreens() {
    std::vector<Exhibit> exhibits;
    for (const Screen& screen : SCREENS) {
        // The closure may keep a reference because the loop runs over SCREENS itself, whose
        // entries live as long as the program. A reference to a local copy would be dead by the
        // time of drawing.
        exhibits.push_back(
            {std::string(screen.name), [&screen](Studio& studio) { return DrawScreen(studio, screen); }});
    }
    return exhibits;
}

// With a sheet to each, the gallery saves a screen as soon as it is drawn, so those already
// written stay on the disk when a later one fails.
const Exhibition SCREENS_EXHIBITION("screens", ListScreens, Sheets::OneEach);

}  // namespace
}  // namespace Zorvan3D::inline Tools
