#pragma once

#include "enemies/base/base_enemy.h"
#include "enemies/base/enemies_manager.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "support/area_test.h"

// A match under way on open ground, with an unarmed hero at the origin who can take a great many hits. A low wall
// runs across the far part of the yard, from z = 95 to 105, with a way round at its right end.
class EnemyTest : public AreaTest {
protected:
    using Enemy = engine::Ref<Zorvan3D::Zorvan3D_BaseEnemy>;
    using State = Zorvan3D::Zorvan3D_BaseEnemy::State;

    void SetUp() override {
        constexpr int ROWS = 27;
        constexpr int ROW_OF_WALL = 3;
        std::string scene = "extends: areas/base\ntheme: desert\nlegend: {}\nmap: |\n";
        for (int row = 0; row < ROWS; ++row) scene += row == ROW_OF_WALL ? "  ===========..\n" : "  .............\n";
        Author("scenes/Yard.yaml", scene);
        // The run-long managers that a fight calls on. The weapons' registry has no ability bonuses for a weapon to
        // roll, so that a hit's figures are the weapon's plain ones.
        Spawn(R"(
            children:
              Save: {Zorvan3D_SaveAndLoadDataManager: {}}
              Sound: managers/sound
              Weapons: {extends: managers/weapons, _bonusAblityConfigurations: {_listBonusAbilities: []}}
              Gears: managers/gears
              Tutorial: {Zorvan3D_TutorialManager: {}}
              LootTally: {Zorvan3D_StoredLootItemManager: {}})");
        Enter("Yard");
        Spawn("extends: managers/game");  // the area's own, which the hub starts the match with
        mHub = Spawn("extends: match/staged_hub")->GetComponent<Zorvan3D::Zorvan3D_GameplayManager>();
        mRegistry = Spawn("extends: match/enemies_manager")->GetComponent<Zorvan3D::Zorvan3D_EnemiesManager>();
        Spawn("extends: match/effect_manager");
        Spawn("extends: match/camera");                     // whose shaker a heavy blow shakes
        Spawn("extends: match/loot_manager");               // what a dying enemy drops
        Spawn("Zorvan3D_PopupManager: {_listPopups: []}");  // a fallen hero's offers go through it
        Spawn("extends: match/boss_health_bar");            // the HUD's, which a boss fills
        mHero = Spawn("extends: heroes/kestrel")->GetComponent<Zorvan3D::Zorvan3D_BaseHero>();
        RunSeconds(4.f);
        mHero->BonusMaxHP(100'000);
        mHub->SetIsCompletedForWaitCutScene(true);
        mHub->SetHeroHasMoved(true);
    }

    // It faces -z, and has had its first frame.
    Enemy Place(std::string_view kind, float x, float z, std::string_view more = {}) {
        const auto object = Spawn(engine::Format("{{extends: enemies/{}, position: [{}, 0, {}]{}}}", kind, x, z, more));
        RunFrames();
        return object->GetComponent<Zorvan3D::Zorvan3D_BaseEnemy>();
    }

    static Zorvan3D::Zorvan3D_DamageInfo Hit(int damage, std::vector<Zorvan3D::AdverseEffect> effects = {}) {
        return {.mImmediateDamage = damage, .mListAdverseEffects = std::move(effects)};
    }

    template <class Condition>
    bool Within(float seconds, Condition holds) {
        for (float time = 0.f; time < seconds && !holds(); time += FRAME) RunFrames();
        return holds();
    }

    bool IsHeroHurtWithin(float seconds) {
        return Within(seconds, [this, health = mHero->CurrentHealth()] { return mHero->CurrentHealth() < health; });
    }

    engine::Ref<Zorvan3D::Zorvan3D_GameplayManager> mHub;
    engine::Ref<Zorvan3D::Zorvan3D_EnemiesManager> mRegistry;
    engine::Ref<Zorvan3D::Zorvan3D_BaseHero> mHero;
};
