#pragma once

#include "enemies/hazards/hazard.h"

namespace Zorvan3D::inline Entity {

// A hazard that hurts turn after turn, by its source's damage over time and nothing else, until it deactivates itself.
class LastingHazard : public Hazard {
public:
    void Describe(engine::Fields& fields) override;

    float Radius() const { return _burnRadius; }
    void Deactivate() { Object().SetActive(false); }

protected:
    // All in seconds.
    struct Timing {
        float firstTurn;
        float countdown;
        float duration;
    };

    void Begin(const Zorvan3D_DamageInfo& source, const Timing& timing);
    virtual void HurtHero(Zorvan3D_BaseHero& hero) const;

    float _existDurations = 4.5f;
    float _burnRadius = 3.5f;

private:
    void OnFrame() override;

    float mCountdown = 0.f;
    float mTimeStartToBurn = engine::INFINITE;
};

}  // namespace Zorvan3D::inline Entity
