#pragma once

#include "engine/base/text.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/time.h"
#include "support/hero_test.h"

namespace Zorvan3D {

// The hero's yard as a firing range: nobody fights, and a test launches things by hand.
class RangeTest : public HeroTest {
protected:
    static Zorvan3D_DamageInfo Shot() { return {.mImmediateDamage = 50, .mDamageOverTime = 20}; }

    void Arrive() {
        HeroTest::Arrive();
        // It stays where it is, however it is hit.
        mDummy->GetComponent<engine::NavigationAgent>()->SetEnabled(false);
        mHero->BonusMaxHP(10'000);
    }

    template <class T>
    engine::Ref<T> Place(std::string_view original, engine::Vector3 position) {
        const auto object = Spawn(engine::Format("extends: {}", original));
        object->SetPosition(position);
        return object->GetComponent<T>();
    }

    // In how many frames of that time each of the two lost health.
    struct Hits {
        int hero = 0;
        int dummy = 0;
    };

    Hits CountHits(float seconds) {
        Hits hits;
        for (int frame = engine::RoundToInt(seconds / FRAME); frame > 0; --frame) {
            const int hero = mHero->CurrentHealth();
            const int dummy = mDummy->CurrentHealth();
            RunFrames();
            hits.hero += mHero->CurrentHealth() < hero;
            hits.dummy += mDummy->CurrentHealth() < dummy;
        }
        return hits;
    }

    engine::Vector3 HeroSpot() const { return mHero->Object().Position(); }
    engine::Vector3 DummySpot() const { return mDummy->Object().Position(); }
};

}  // namespace Zorvan3D
