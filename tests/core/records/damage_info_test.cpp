/*
 * Checks that adding an adverse effect to a copied damage record drops a second effect of a kind
 * already listed, keeps the first one's numbers, and leaves the record it was copied from
 * unchanged.
 */
#include "core/records/damage_info.h"

#include <gmock/gmock.h>

namespace {

using namespace Zorvan3D;

TEST(DamageInfo, TheFirstEffectOfAKindWinsAndACopyLeavesTheSenderAlone) {
    const AdverseEffect slow{AdverseEffectKind::Slow, 5.f, 0.2f};
    const AdverseEffect stun{AdverseEffectKind::Stun, 2.f};
    const Zorvan3D_DamageInfo sent{.mListAdverseEffects = {slow}};

    Zorvan3D_DamageInfo received = sent;
    received.UpdateListAdverceEffects(stun);
    received.UpdateListAdverceEffects({AdverseEffectKind::Slow, 1.f, 0.9f});
    EXPECT_THAT(received.mListAdverseEffects, testing::ElementsAre(slow, stun));
    EXPECT_THAT(sent.mListAdverseEffects, testing::ElementsAre(slow));
}

}  // namespace
