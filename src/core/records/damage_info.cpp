/*
 * Adds an effect to a hit only if its kind is new: after a Slow of 0.3, a Slow of 0.5 changes
 * nothing.
 */
#include "core/records/damage_info.h"

#include "core/utils/lookup.h"

namespace Zorvan3D {

void Zorvan3D_DamageInfo::UpdateListAdverceEffects(const AdverseEffect& adverceEffectAffectToCharacter) {
    const AdverseEffectKind kind = adverceEffectAffectToCharacter._adverseEffectKind;
    if (!FindBy(mListAdverseEffects, &AdverseEffect::_adverseEffectKind, kind))
        mListAdverseEffects.push_back(adverceEffectAffectToCharacter);
}

}  // namespace Zorvan3D
