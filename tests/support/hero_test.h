/*
 * Sets up a small yard with a hero and a dummy enemy, and gives tests the means to equip, steer
 * and hurt that hero. SetUp authors the files and starts the managers; a test then packs weapons
 * or gear into the save and calls Arrive, which enters the scene and finds mHero and mDummy.
 * Whatever uses those two needs Arrive first.
 */
#pragma once

#include "core/flow/game_manager.h"
#include "enemies/base/base_enemy.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "match/weapons/base_weapon.h"
#include "support/profile_test.h"

namespace Zorvan3D {

// The shipped hero in a yard on the shipped match template, steered through the hub. A dummy, which neither fights
// nor falls, stands 50 units ahead of it.
class HeroTest : public ProfileTest {
protected:
    using Slot = LoadoutButton;
    using State = HeroState;

    static constexpr Slot FIRST = Slot::Button_Weapon_0;
    static constexpr Slot SECOND = Slot::Button_Weapon_1;
    static constexpr Slot THIRD = Slot::Button_Weapon_2;
    static constexpr Slot FOURTH = Slot::Button_Weapon_3;
    static constexpr int SPEED_AFTER_A_KILL = 69;  // a weapon bonus that stays out of the way

    // The files come before the managers, which have to be started again after any later
    // authoring.
    void SetUp() override {
        Author("config/enemies/dummy.yaml",
               "extends: enemies/brute\n_listEnemyLevels: {each: {_health: {from: 90000}}}");
        AuthorYard("Yard", "");
        StartManagers();
    }

    // `extras` goes in front as top-level lines. It needs no line break at its end, since the raw
    // text begins with one.
    void AuthorYard(const std::string& scene, const std::string& extras) {
        Author("scenes/" + scene + ".yaml", extras + R"(
extends: match/area
theme: desert
legend: {d: {extends: enemies/brute, _configurations: enemies/dummy}}
map: |
  +####.G.####+
  #...........#
  #.....d.....#
  #...........#
  #...........#
  #...........#
  #...........#
  #.....H.....#
  #...........#
  +###########+
)");
    }

    // A one-star weapon or gear in the backpack, with just this bonus at its lowest rarity.
    static std::string Pack(Slot slot, WeaponKind kind, int bonusID = SPEED_AFTER_A_KILL) {
        const std::string id = NewWeapon(1, kind);
        Saved().UpdateAbilityBonusIDForWeapon(0, 1, bonusID, id, true);
        Saved().UpdateRarityOfWeaponAbilityBonus(bonusID, 1, 0, id, true);
        // The cast keeps the slot's number, so the two enums have to number the slots alike.
        Saved().UpdateUsingWeaponForBackpackSlot(static_cast<WeaponBackpackSlot>(slot), 0, id, true);
        return id;
    }

    // The gear's kind also serves as the number of its backpack slot.
    static void Wear(GearKind kind, int bonusID) {
        const std::string id = NewGear(1, kind);
        Saved().UpdateAbilityBonusIDForGear(0, 1, bonusID, id, true);
        Saved().UpdateRarityOfGearAbilityBonus(bonusID, 0, id, true);
        Saved().UpdateUsingGearForBackpackSlot(static_cast<WeaponBackpackSlot>(kind), 0, id, true);
    }

    // Until the hero has teleported in and taken a weapon.
    void Arrive(const std::string& scene = "Yard") {
        Enter(scene);
        RunFrames();
        mWorld->SceneStage().FindChild("Joystick")->SetActive(false);
        mHero = engine::Find<Zorvan3D_BaseHero>();
        mDummy = engine::Find<Zorvan3D_BaseEnemy>();
        mDummy->SetEnabled(false);
        RunFrames(6, 0.3f);
        RunSeconds(0.7f);
    }

    static void StartFight() {
        Hub().SetIsCompletedForWaitCutScene(true);
        Hub().SetHeroHasMoved(true);
    }

    // Sets speed and direction anew before each frame, as a held stick would. The time is rounded
    // to whole frames, and the last direction is not reset afterwards.
    void Steer(engine::Vector2 direction, float traction, float seconds) {
        for (int step = engine::RoundToInt(seconds / FRAME); step > 0; --step) {
            Hub().ChangeHeroSpeed(traction);
            Hub().UpdateHeroMovementDirection(direction);
            RunFrames();
        }
    }

    // Gives the seconds that it took.
    float RunUntil(const std::function<bool()>& condition) {
        // A condition that already holds gives 0. After 750 frames the wait is recorded as a
        // failure, but the test goes on with the time returned.
        constexpr int PATIENCE = 750;
        int frames = 0;
        for (; !condition() && frames < PATIENCE; ++frames) RunFrames();
        EXPECT_LT(frames, PATIENCE);
        return frames * FRAME;
    }

    void Hit(int damage, std::vector<AdverseEffect> effects = {}, bool isMelee = false) {
        Zorvan3D_DamageInfo hit;
        hit.mImmediateDamage = damage;
        hit.mListAdverseEffects = std::move(effects);
        hit.mIsDamageCausedByMelee = isMelee;
        mHero->BeingAttacked(hit);
    }

    static Zorvan3D_GameplayManager& Hub() { return *Zorvan3D_GameplayManager::Instance; }
    static Zorvan3D_GameManager& Game() { return *Zorvan3D_GameManager::Instance; }
    Zorvan3D_BaseHero::Weapon In(Slot slot) const { return mHero->DicWeaponsInCurrentLayout().Get(slot); }
    bool IsHolding(Slot slot) const {
        // An empty slot is ruled out first; otherwise its null could equal that of a hero with no
        // weapon in use.
        return In(slot) && mHero->GetUsingWeapon() == In(slot) && In(slot)->HasShowingThisGun();
    }

    engine::Ref<Zorvan3D_BaseHero> mHero;
    engine::Ref<Zorvan3D_BaseEnemy> mDummy;
};

}  // namespace Zorvan3D
