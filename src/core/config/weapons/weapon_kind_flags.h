/*
 * Tells whether an ability applies to a given weapon kind by looking up one flag per kind. The
 * flags start off and have no setter here, so they change only through the field list handed to
 * the engine.
 */
#pragma once

#include "core/game_consts.h"
#include "engine/content/fields.h"

namespace Zorvan3D::inline Configuration {

// The weapon kinds to which an ability applies.
class WeaponKindFlags {
public:
    void Describe(engine::Fields& fields) {
        ENGINE_FIELDS(fields, _isUsedForPistol, _isUsedForShotgun, _isUsedForSMG, _isUsedForAR, _isUsedForSnip,
                      _isUsedForExplosive);
    }

    bool IsUsedFor(WeaponKind kind) const {
        switch (kind) {
            case WeaponKind::SMG:
                return _isUsedForSMG;
            case WeaponKind::Pistol:
                return _isUsedForPistol;
            case WeaponKind::Explosive:
                return _isUsedForExplosive;
            case WeaponKind::Shotgun:
                return _isUsedForShotgun;
            case WeaponKind::Snip:
                return _isUsedForSnip;
            case WeaponKind::AR:
                return _isUsedForAR;
        }
        // A kind without a case above ends here and counts as not covered; a new kind needs a
        // flag, an entry in the field list and a case.
        return false;
    }

private:
    bool _isUsedForPistol = false;
    bool _isUsedForShotgun = false;
    bool _isUsedForSMG = false;
    bool _isUsedForAR = false;
    bool _isUsedForSnip = false;
    bool _isUsedForExplosive = false;
};

}  // namespace Zorvan3D::inline Configuration
