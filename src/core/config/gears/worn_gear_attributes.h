/*
 * Defines the attribute blocks of the three worn gear kinds. Each value can be read in two ways:
 * by its own name, when the kind is known, or as parameter 0, 1 or 2 through IGearAttributes, when
 * it is not. Both ways return the same field. The special parameters are not overridden, so they
 * read as 0 for these kinds.
 */
#pragma once

#include "core/config/gears/gear_attributes.h"

namespace Zorvan3D::inline Configuration {

// Head gear keeps the hero alive. Every value is a fraction.
class HeadAttributes : public IGearAttributes {
public:
    // This hides the base version and does not override it. A call through an IGearAttributes
    // reference would list only the prices.
    void Describe(engine::Fields& fields);

    float BonusHPRatio() const { return _bonusHPRatio; }
    float HPRegenRatioForNewArea() const { return _HPRegenRatioForNewArea; }
    float BonusRatioForHPItem() const { return _bonusRatioForHPItem; }

    // The numbering is shared with the rolled allowances, the icons and the name table, so
    // changing it here means changing it there too.
    float GetValueOfParam_0() const override { return _bonusHPRatio; }
    float GetValueOfParam_1() const override { return _HPRegenRatioForNewArea; }
    float GetValueOfParam_2() const override { return _bonusRatioForHPItem; }
    // Each allowance must carry the same number as its value, since a roll is matched to its
    // parameter by index alone.
    float GetAllowanceOfParam_0() const override { return _bonusHPRatioAllowance; }
    float GetAllowanceOfParam_1() const override { return _HPRegenRatioForNewAreaAllowance; }
    float GetAllowanceOfParam_2() const override { return _bonusRatioForHPItemAllowance; }

private:
    float _bonusHPRatio = 0.f;
    // The limit of the shortfall that an owned copy can roll, in the same unit as the value. With
    // a value of 0.2 and an allowance of 0.05, a copy keeps at least 0.15.
    float _bonusHPRatioAllowance = 0.f;
    float _HPRegenRatioForNewArea = 0.f;
    float _HPRegenRatioForNewAreaAllowance = 0.f;
    float _bonusRatioForHPItem = 0.f;
    float _bonusRatioForHPItemAllowance = 0.f;
};

// Body gear resists damage. Every value is a fraction.
class BodyAttributes : public IGearAttributes {
public:
    // As with head gear, this must be called on the concrete type to reach the resistances.
    void Describe(engine::Fields& fields);

    float DamageResistance() const { return _damageResistance; }
    float MeleDamageResistance() const { return _meleDamageResistance; }
    float RangeDamageResistance() const { return _rangeDamageResistance; }

    // Parameter 0 is the general resistance; 1 and 2 are the ones for melee and for ranged damage.
    float GetValueOfParam_0() const override { return _damageResistance; }
    float GetValueOfParam_1() const override { return _meleDamageResistance; }
    float GetValueOfParam_2() const override { return _rangeDamageResistance; }
    float GetAllowanceOfParam_0() const override { return _damageResistanceAllowance; }
    float GetAllowanceOfParam_1() const override { return _meleDamageResistanceAllowance; }
    float GetAllowanceOfParam_2() const override { return _rangeDamageResistanceAllowance; }

private:
    float _damageResistance = 0.f;
    float _damageResistanceAllowance = 0.f;
    float _meleDamageResistance = 0.f;
    float _meleDamageResistanceAllowance = 0.f;
    float _rangeDamageResistance = 0.f;
    float _rangeDamageResistanceAllowance = 0.f;
};

// Wrist gear raises the damage of weapons. Every value is a fraction.
class WristAttributes : public IGearAttributes {
public:
    void Describe(engine::Fields& fields);

    float BonusDamage() const { return _bonusDamage; }
    float BonusARAndSMGDamage() const { return _bonusARAndSMGDamage; }
    float BonusSnipDamage() const { return _bonusSnipDamage; }

    // Parameter 0 is the general bonus, and 1 and 2 are tied to certain weapons.
    float GetValueOfParam_0() const override { return _bonusDamage; }
    float GetValueOfParam_1() const override { return _bonusARAndSMGDamage; }
    float GetValueOfParam_2() const override { return _bonusSnipDamage; }
    float GetAllowanceOfParam_0() const override { return _bonusDamageAllowance; }
    float GetAllowanceOfParam_1() const override { return _bonusARAndSMGDamageAllowance; }
    float GetAllowanceOfParam_2() const override { return _bonusSnipDamageAllowance; }

private:
    float _bonusDamage = 0.f;
    float _bonusDamageAllowance = 0.f;
    float _bonusARAndSMGDamage = 0.f;
    float _bonusARAndSMGDamageAllowance = 0.f;
    float _bonusSnipDamage = 0.f;
    float _bonusSnipDamageAllowance = 0.f;
};

}  // namespace Zorvan3D::inline Configuration
