#pragma once

#include "engine/content/fields.h"

namespace Zorvan3D {

// The numbers of one boss skill.
struct Zorvan3D_SkillInfo {
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _rangeAttack, _amountOfTimesToPerformSkill, _ratioSkillDamageCompareToNormalDamage);
    }

    // A skill that was given no ratio deals the boss's normal damage.
    float RatioSkillDamageCompareToNormalDamage() const {
        return _ratioSkillDamageCompareToNormalDamage > 0.f ? _ratioSkillDamageCompareToNormalDamage : 1.f;
    }

    float _rangeAttack = 0.f;              // cells
    int _amountOfTimesToPerformSkill = 0;  // in a row
    float _ratioSkillDamageCompareToNormalDamage = 0.f;
};

}  // namespace Zorvan3D
