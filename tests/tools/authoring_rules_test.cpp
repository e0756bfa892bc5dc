/*
 * Proves that the check command refuses faulty content and says where the fault lies. Most tests
 * hand a table of slips to one helper, which puts them all into a copy of the shipped content,
 * runs the check once and looks for each complaint. The last two lay fixture folders over the
 * content instead, and the very last also starts the game on the result. The slips quote shipped
 * text and line numbers, so an edit to that content can call for one here.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "engine/base/text.h"
#include "support/files.h"
#include "support/program.h"

namespace {

// One slip of an author's hand in a shipped file, and what the check must say of it.
struct Slip {
    const char* file;
    // Must stand in the shipped file to the letter, line breaks and indentation included. Its
    // first occurrence is the one replaced, so it has to be long enough to reach the place that is
    // meant.
    const char* right;
    // May differ in length from the right text, and an empty string deletes it: that is how
    // Small_Chest leaves the chests' list.
    const char* wrong;
    // A fragment of the output. Where several slips draw the same message, as the three about a
    // rarity from 1 to 5, the file and line in front tell them apart.
    const char* complaint;
};

class AuthoringRules : public ProgramTest {
protected:
    // Tries all the slips in a single run, so no slip may keep the check from reaching another
    // one's fault. Call it once in a test: a second copy would meet files that exist already, and
    // std::filesystem::copy throws on those by default.
    void ExpectEachCaught(std::initializer_list<Slip> slips) {
        const std::filesystem::path content = Folder() / "content";
        std::filesystem::copy(engine::InstallationFolder() / "content", content,
                              std::filesystem::copy_options::recursive);
        for (const Slip& slip : slips) {
            // Read afresh for each slip, so that a later slip to the same file adds to the earlier
            // ones.
            std::string text = ReadFile(content / slip.file);
            const std::size_t place = text.find(slip.right);
            // The table is out of date if the shipped file no longer has this text. The assertion
            // leaves the helper at once, since replacing at npos would throw.
            ASSERT_NE(place, std::string::npos) << slip.right;
            WriteFile(content / slip.file, text.replace(place, std::strlen(slip.right), slip.wrong));
        }
        // Runs after the last slip, so the line numbers in the complaints are those of the altered
        // files. A slip that adds or drops a line moves every place below it in that file.
        const Outcome outcome = Shell("zorvan-dev check --content-dir content");
        EXPECT_EQ(outcome.status, 1);
        // An expectation rather than an assertion, so one run lists every complaint that is
        // missing. Their order does not matter, nor does further output.
        for (const Slip& slip : slips) EXPECT_THAT(outcome.output, testing::HasSubstr(slip.complaint));
    }
};

TEST_F(AuthoringRules, AnAssetThatWouldCostThePlayerIsRefused) {
    // Many of the wrong values lie just beyond a limit: 29 entries for 30, 0 or 6 where 1 to 5 is
    // allowed, 3 hours where they must be even. The daily gift loses its rarity altogether, which
    // must be refused like one out of range.
    ExpectEachCaught({
        {"config/weapons/base/stars_2.yaml", "count: 30", "count: 29", "'_listUpgradeLevels' needs 30 entries, not 29"},
        {"config/weapons/base/smg.yaml", "SMGToken", "HeroToken", "in coins, rubies or weapon tokens"},
        {"config/weapons/pistol_1.yaml", "_configID: 101", "_configID: 0",
         "pistol_1.yaml:1: '_configID' must not be 0"},
        {"config/gears/head_1.yaml", "_gearStar: 1", "_gearStar: 6", "'_gearStar' must be from 1 to 5"},
        {"config/heroes/base/hero.yaml", "HeroToken", "Ruby", "a cost in hero tokens"},
        {"config/heroes/vesper.yaml", "Activated: 10", "Activated: 11", "toggles at the levels 1, 5, 10, 15 and 20"},
        {"config/chests/small.yaml", "OpenChest: 2", "OpenChest: 3", "hours must be even"},
        {"config/chests/tutorial.yaml", "Ruby", "ARToken", "coins and rubies only"},
        {"config/economy/elite_pass.yaml", "ToUnlock: 0", "ToUnlock: 5", "the first tier must need no medals"},
        {"config/economy/user_levels.yaml", "_level: 2,", "_level: 3,", "user levels count from 1"},
        {"config/loot/campaign.yaml", "_rarity: 5", "_rarity: 0", "of rarities 1 to 5"},
        {"config/economy/daily_gifts.yaml", "_amountWeapon: {_rarity: 3, _amount: 1}", "_amountWeapon: {_amount: 1}",
         "daily_gifts.yaml:10: new weapons or gears need a rarity from 1 to 5"},
        {"config/economy/elite_pass.yaml", "_newWeaponElitePass: {_rarity: 5", "_newWeaponElitePass: {_rarity: 6",
         "elite_pass.yaml:63: new weapons or gears need a rarity from 1 to 5"},
        {"templates/bosses/sumo.yaml", "_amountCurrency: 400}}", "_amountCurrency: 400}, _amountGear: {_amount: 2}}",
         "sumo.yaml:7: new weapons or gears need a rarity from 1 to 5"},
    });
}

TEST_F(AuthoringRules, AssetsThatDoNotFitTogetherAreRefused) {
    // The two slips to Map_0_Level_1_Area_1 build on each other: the first puts a trial stand X
    // into a level's last area, and the second adds another, so that there is more than one. The
    // elite pass is tried from both sides, once with the tier's chest changed under an unchanged
    // label and once with the icon changed over an unchanged tier.
    ExpectEachCaught({
        {"config/weapons/smg_1.yaml", "_configID: 201", "_configID: 101", "the id 101 is used twice"},
        {"config/weapons/base/pistol.yaml", "- {_upgradeByCurrentcyKind: PistolToken",
         "- {_upgradeByCurrentcyKind: Ruby, _upgradePrice: 1}\n      - {_upgradeByCurrentcyKind: PistolToken",
         "costs 3 currencies, and the weapon's popup shows and charges only 2"},
        {"config/gears/head_2.yaml", "_gearStar: 2", "_gearStar: 3", "there is no Head of 2 stars"},
        {"config/items/weapon_bonuses.yaml", "Type: Damage", "Type: Freeze",
         "Freeze under AffectImmediate does nothing"},
        {"tables/weapon_bonuses.csv", "G2,", "G,", "CritChange under AffectImmediate has no description"},
        {"config/items/gear_bonuses.yaml", "ID: 20,", "ID: 90,", "Healing under KilledAnyEnemy has no description"},
        {"tables/hero_abilities.csv", "hero_id_3_lv20", "hero_id_3_lv20_0", "Splitting under AffectImmediate has no"},
        {"config/chests/pass_gold.yaml", "ElitePass_Gold", "IAP_Gold", "one ElitePass_Gold_Chest, not 0"},
        {"templates/managers/chests.yaml", "XRay_Chest, _chestConfiguration: chests/xray",
         "XRay_Chest, _chestConfiguration: chests/epic", "the chests need a configuration of kind XRay_Chest"},
        {"templates/managers/chests.yaml", "    - {_chestKind: Small_Chest, _chestConfiguration: chests/small}\n", "",
         "the chests need a configuration of kind Small_Chest"},
        {"config/loot/campaign.yaml", "count: 5", "count: 4", "nothing drops on map 4"},
        {"config/economy/level_chests.yaml", "{_zone: 2, _level: 0, _area: 0, _kindOfChest: 2}",
         "{_zone: 2, _level: 0, _area: 0, _kindOfChest: 5}",
         "map 1 level 3 pays chest 5, and the chests of templates/home/chests/row have no chest there"},
        {"config/shop/legendary_rifle.yaml", "ID: 405", "ID: 409", "legendary_rifle.yaml:9: there is no weapon 409"},
        {"config/shop/chest_gold.yaml", "_amount: 1}", "_amount: 3}", "a chest package holds one chest and nothing"},
        {"config/economy/currencies.yaml", "RealMonney, _currencysymbol: '$'", "RealMonney, _currencysymbol: ''",
         "money lacks a symbol"},
        {"scenes/desert/Map_0_Level_1_Area_1.yaml", "#.C......,..#", "#.C..X...,..#",
         "Map_0_Level_1_Area_1.yaml:1: a trial stand must not stand in the last area of its level"},
        {"scenes/desert/Map_0_Level_1_Area_1.yaml", "#...k....,..#", "#...kX...,..#", "at most one trial stand"},
        {"scenes/japan/Map_1_Level_0_Area_0.yaml", "+.....,.....+\n  #.....,...X.#", "+.....,...X.+\n  #.....,.....#",
         "Map_1_Level_0_Area_0.yaml:22: cover stops a hero coming up from below at the trial stand trial_weapon1"},
        {"config/economy/elite_pass.yaml", "hero_id_3", "hero_id_9", "there is no hero 'hero_id_9'"},
        {"config/economy/elite_pass.yaml", "_newChestFreePass: {_chestKind: ElitePass_Silver_Chest",
         "_newChestFreePass: {_chestKind: ElitePass_Magic_Chest",
         "row 5's Free reward reads \"SILVER CHEST\", its tier grants \"CRYSTAL CHEST\""},
        {"templates/popups/elite_pass.yaml",
         "Tier3: {extends: home/elite_pass/tier, children: {Free/Icon: {sprite: icons/ruby}",
         "Tier3: {extends: home/elite_pass/tier, children: {Free/Icon: {sprite: icons/coin}",
         "row 3's Free reward shows another icon than what its tier grants"},
        {"templates/bosses/sumo.yaml", "SecondWave: [{_enemyKind: Pistol_Enemy", "SecondWave: [{_enemyKind: SubBoss",
         "sumo.yaml:9: the enemies' registry has no SubBoss to summon"},
        {"scenes/italia/Map_2_Level_3_Area_0.yaml", "{_enemyKind: Shotgun_Enemy", "{_enemyKind: SubBoss",
         "Map_2_Level_3_Area_0.yaml:10: the enemies' registry has no SubBoss to summon"},
    });
}
// A null where the screen needs the piece, or one that takes away nothing that it seems to.
TEST_F(AuthoringRules, ANullThatLeavesAScreenWithoutAPieceOrChangesNothingIsRefused) {
    // Two kinds of null. On ColumnLayout and the child Title it takes nothing away, so the check
    // asks for removed instead. On a reference such as _totalCPTextEffect it empties the field,
    // and the complaint names the type that cannot work without it.
    ExpectEachCaught({
        {"templates/popups/salvage.yaml", "ColumnLayout: removed", "ColumnLayout: null",
         "templates/popups/salvage.yaml:49: a null leaves ColumnLayout as it is: write removed"},
        {"templates/home/inventory/power_effect.yaml", "_totalCPTextEffect: Badge/Total", "_totalCPTextEffect: null",
         "power_effect.yaml:6: Zorvan3D_TotalCombatPowerEffectUI cannot work without '_totalCPTextEffect'"},
        {"templates/home/inventory/power_effect.yaml", "_iconImage: Badge/Arrow",
         "_iconImage: Badge/Arrow\n  _audioclipForShowPopup: null",
         "power_effect.yaml:14: Zorvan3D_TotalCombatPowerEffectUI cannot work without '_audioclipForShowPopup'"},
        {"templates/popups/claims.yaml", "_templateMedalToken: ./Medal", "_templateMedalToken: null",
         "claims.yaml:18: Zorvan3D_ClaimCurrenciesEffectPopup cannot work without '_templateMedalToken'"},
        {"templates/popups/salvage.yaml", "Panel/Ribbon/Title: {text: SALVAGE}", "Panel/Ribbon/Title: null",
         "salvage.yaml:36: a null leaves the child 'Title' as it is: write removed"},
    });
}

// A piece that a screen writes on, named where it holds nothing to write: the screen would fail as it opens.
TEST_F(AuthoringRules, APieceThatAScreenWritesOnWithoutItsTextIsRefused) {
    // The reference is not empty but points at a piece of the wrong sort, so a search for nulls
    // alone would miss it.
    ExpectEachCaught({
        {"templates/popups/weapon_detail.yaml", "_maximumOrNonRankTfm: Show/NoRanks",
         "_maximumOrNonRankTfm: Show/Stars",
         "weapon_detail.yaml:6: '_maximumOrNonRankTfm' says why a weapon has no ranks, so it needs a Text"},
    });
}

// An enemy without the stats of a level, an eye to lock on with or a bone to aim would stand in an area and never
// fight, and nothing would say so.
TEST_F(AuthoringRules, AnEnemyWithoutAPieceOfItsFightIsRefused) {
    // An empty list counts as a missing one: the knife's levels become [] and draw the same kind
    // of complaint as a null. For _tfmBone, which sits in an entry with its weight, the complaint
    // names the entry's type.
    ExpectEachCaught({
        {"config/enemies/knife.yaml",
         "_listEnemyLevels:\n  each:\n    _health: {from: 180}\n    _damage: {from: 30}\n    _movementSpeed: 0.44",
         "_listEnemyLevels: []", "knife.yaml:4: Zorvan3D_EnemyConfigurations cannot work without '_listEnemyLevels'"},
        {"templates/enemies/gun_turret.yaml", "_tfmEye: Eye", "_tfmEye: null",
         "gun_turret.yaml:17: Zorvan3D_MachineGunTurret cannot work without '_tfmEye'"},
        {"templates/enemies/base/gunman.yaml", "{_tfmBone: Chest, _weight: 0.5}", "{_tfmBone: null, _weight: 0.5}",
         "gunman.yaml:12: Zorvan3D_CharacterBone cannot work without '_tfmBone'"},
        {"templates/enemies/vehicle.yaml", "_templateShootEffect: templates/enemies/base/muzzle_flash",
         "_templateShootEffect: null",
         "vehicle.yaml:32: Zorvan3D_CanoEnemy cannot work without '_templateShootEffect'"},
        {"templates/match/enemies_manager.yaml", "_templateEnemy: templates/enemies/saw", "_templateEnemy: null",
         "enemies_manager.yaml:5: EnemyTemplate cannot work without '_templateEnemy'"},
    });
}

// Every attack of an enemy is paced by its clips, and every push and fall moves its body.
TEST_F(AuthoringRules, AnEnemyWithoutItsAnimatorOrItsBodyIsRefused) {
    // Both slips draw the same sentence, so each takes away one half of the pair: the knife loses
    // its Animator, the plant its Rigidbody. A check that looked at only one of the two would fail
    // here.
    ExpectEachCaught({
        {"templates/enemies/knife.yaml", "Animator: {overrides: {clips: {attack: enemies/stab}}}", "Animator: removed",
         "knife.yaml:2: an enemy needs an Animator and a Rigidbody"},
        {"templates/enemies/plant.yaml", "extends: enemies/base/heavy\n",
         "extends: enemies/base/heavy\nRigidbody: removed\n",
         "plant.yaml:2: an enemy needs an Animator and a Rigidbody"},
    });
}

// An item model without its look, or a registry without its catalogues, would leave screens and levels short of it.
TEST_F(AuthoringRules, AnItemOrARegistryWithoutAPieceThatItNeedsIsRefused) {
    // Two files called head_1.yaml take part, the configuration and the model on show. The line
    // and the message keep their complaints apart.
    ExpectEachCaught({
        {"config/weapons/pistol_1.yaml", "_prefabOfThisWeapon: templates/weapons/pistol_1", "_prefabOfThisWeapon: null",
         "pistol_1.yaml:5: Zorvan3D_GunConfigurations cannot work without '_prefabOfThisWeapon'"},
        {"config/gears/head_1.yaml", "_prefabGear: templates/gears/head_1", "_prefabGear: null",
         "head_1.yaml:6: Zorvan3D_GearConfigurations cannot work without '_prefabGear'"},
        {"templates/gears/head_1.yaml", "extends: gears/base/showcase\n",
         "extends: gears/base/showcase\nAnimator: removed\n",
         "head_1.yaml:2: a gear on show needs an Animator for its idle clip"},
        {"config/gears/gadget_1.yaml", "_prefabGearInGameplay: templates/gears/drone_1", "_prefabGearInGameplay: null",
         "a gadget needs '_prefabGearInGameplay'"},
        {"templates/popups/chest_replace.yaml", "Small: {extends: [chests/small, chests/shop_base], active: false}",
         "Small: {extends: [chests/small, chests/shop_base], active: false, Animator: removed}",
         "a chest on show needs an Animator to idle and show off"},
        {"templates/managers/weapons.yaml", "_weaponBonusAbilityIcon: items/weapon_bonus_icons",
         "_weaponBonusAbilityIcon: null", "Zorvan3D_WeaponManager cannot work without '_weaponBonusAbilityIcon'"},
        {"templates/managers/gears.yaml", "_gearDescribeData: items/gear_descriptions", "_gearDescribeData: null",
         "Zorvan3D_GearManager cannot work without '_gearDescribeData'"},
        {"templates/managers/chests.yaml", "_chestConfiguration: chests/gold", "_chestConfiguration: null",
         "chests.yaml:4: ChestInfo cannot work without '_chestConfiguration'"},
        {"config/weapons/base/weapon.yaml", "_ratioCombatPowerConfigurations: items/combat_power",
         "_ratioCombatPowerConfigurations: null",
         "weapon.yaml:4: Zorvan3D_GunConfigurations cannot work without '_ratioCombatPowerConfigurations'"},
        {"templates/heroes/base.yaml", "{_tfmBone: ArmR,", "{_tfmBone: null,",
         "heroes/base.yaml:16: Zorvan3D_CharacterBone cannot work without '_tfmBone'"},
    });
}

// Content that loads without fault but leaves the player somewhere with no way on. The files of
// tests/fixtures/stranded, laid over the game's, each hold one such fault, and the check must point at its place.
TEST_F(AuthoringRules, ContentThatWouldStrandThePlayerIsRefused) {
    const std::filesystem::path fixture = engine::InstallationFolder() / "tests/fixtures/stranded";
    // Needs no copy, because --overlay lays the fixture over the shipped content for this run.
    const Outcome outcome = Shell(engine::Format("zorvan-dev check --overlay {}", fixture.string()));
    EXPECT_EQ(outcome.status, 1);
    for (const char* complaint : {
             "scenes/desert/Map_0_Level_0_Area_0.yaml:9: the hero cannot walk to the enemy knife1",
             "scenes/desert/Map_0_Level_0_Area_1.yaml:5: the hero cannot walk to the gate",
             "scenes/desert/Map_0_Level_1_Area_0.yaml:1: an area needs an enemy",
             "scenes/desert/Map_0_Level_1_Area_1.yaml:1: an area needs a Zorvan3D_ResultPopup among its popups",
             "templates/home/campaign.yaml:1: there is no scene Map_0_Level_1_Area_2",
             "config/events/classic.yaml:2: there is no scene Classic_JAPAN_2_0",
             "config/economy/level_chests.yaml:3: map 2 level 2 pays no chest",
             "config/economy/level_experience.yaml:2: map 3 level 3 pays no experience",
         }) {
        // The folder in front makes sure that the complaint is about the fixture's file and not
        // the shipped one of the same name.
        EXPECT_THAT(outcome.output, testing::HasSubstr(std::string("stranded/") + complaint));
    }
}

// A file emptied or cut short by a full disk or a failed copy. The check names where it ends, and the game given it
// anyway says the same of the first and stops, rather than waiting on a screen that never leads on, and leaves no save
// behind.
TEST_F(AuthoringRules, AnEmptiedOrCutShortSceneIsRefusedAtItsLastLineAndStopsTheGame) {
    const struct {
        const char* fixture;
        // The check must print all of these, but the game need only log the first, so the file
        // that stops the game has to lead the list: in cut_short that is LoadingGameplay, though
        // LoadingHomeScreen is cut too.
        std::vector<std::string> complaints;
    } cases[] = {
        {"emptied",
         {"emptied/scenes/LoadingHomeScreen.yaml:1: the file is empty",
          "emptied/templates/kit/blank.yaml:1: the file is empty"}},
        {"cut_short",
         {"cut_short/scenes/LoadingGameplay.yaml:3: the scene ends without its one Zorvan3D_LoadingGameplay",
          "cut_short/scenes/LoadingHomeScreen.yaml:2: the scene ends without its one Zorvan3D_LoadingHomeScreen"}},
        {"boot_cut_short",
         {"boot_cut_short/scenes/LoadingHomeScreen.yaml:2: the scene ends without its one Zorvan3D_LoadingHomeScreen"}},
    };
    for (const auto& [fixture, complaints] : cases) {
        SCOPED_TRACE(fixture);
        const std::filesystem::path overlay = engine::InstallationFolder() / "tests/fixtures" / fixture;
        const Outcome checked = Shell(engine::Format("zorvan-dev check --overlay {}", overlay.string()));
        EXPECT_EQ(checked.status, 1);
        for (const std::string& complaint : complaints) EXPECT_THAT(checked.output, testing::HasSubstr(complaint));

        // The game is given a whole content folder rather than an overlay, so the two are merged
        // on disk first. Each case has a folder of its own, as the first copy does not overwrite.
        const std::filesystem::path content = Folder() / fixture;
        std::filesystem::copy(engine::InstallationFolder() / "content", content,
                              std::filesystem::copy_options::recursive);
        // Without overwrite_existing this would throw at the first fixture file whose shipped
        // namesake has just been copied.
        std::filesystem::copy(
            overlay, content,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // A game that hangs is ended after 60 seconds with timeout's own status, 124, so it fails
        // the next expectation instead of blocking the tests.
        const Outcome played = Shell(engine::Format("timeout 60 zorvan --content-dir {} --save-dir save", fixture));
        EXPECT_EQ(played.status, 1);
        // The game reads the file from another folder than the check did, so the search starts at
        // the first slash: "cut_short/scenes/LoadingGameplay.yaml:3: ..." is sought as
        // "/scenes/LoadingGameplay.yaml:3: ...".
        EXPECT_THAT(played.log, testing::HasSubstr(complaints.front().substr(complaints.front().find('/'))));
        // The cases share this save folder, so a save left by one fails the later ones as well.
        EXPECT_FALSE(std::filesystem::exists(Folder() / "save/save.db"));
    }
}

}  // namespace
