/*
 * Holds the timing, adverse effects and per-level damage of a hazard as plain values, which start
 * at the defaults below, are exposed by Describe and are otherwise only read.
 */
#pragma once

#include <vector>

#include "core/records/adverse_effect.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The rhythm of a hazard's strikes, and their damage at each of its levels.
class Zorvan3D_ObstacleConfigurations : public engine::Asset {
public:
    class LevelInfo {
    public:
        void Describe(engine::Fields& fields);

        int Damage() const { return _damage; }
        int DamageOverTime() const { return _damageOverTime; }

    private:
        int _damage = 0;
        int _damageOverTime = 0;
    };

    void Describe(engine::Fields& fields) override;

    int AmountAttacksInAWave() const { return _amountAttacksInAWave; }
    float WaitForNextAttack() const { return _waitForNextAttack; }
    float WaitForNextAttackWave() const { return _waitForNextAttackWave; }
    float AttackDurations() const { return _attackDurations; }
    const std::vector<AdverseEffect>& ListAdverceEffects() const { return _listAdverceEffects; }
    // The list may be empty and nothing here looks up a level, so a caller that indexes it has to
    // check the size first.
    const std::vector<LevelInfo>& ListLevelInfos() const { return _listLevelInfos; }

private:
    // Starts at 1 while the waits start at 0, so a default wave holds one strike.
    int _amountAttacksInAWave = 1;
    float _waitForNextAttack = 0.f;      // seconds
    float _waitForNextAttackWave = 0.f;  // seconds
    float _attackDurations = 0.f;        // seconds that a strike lasts
    std::vector<AdverseEffect> _listAdverceEffects;
    std::vector<LevelInfo> _listLevelInfos;
};

}  // namespace Zorvan3D::inline Configuration
