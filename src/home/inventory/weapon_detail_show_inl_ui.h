#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

class Zorvan3D_WeaponRankingUI;

// A small card that shows what its caller hands it: a frame, an icon, a combat-power text, the stars and ranks, and
// the progress in the present stage. The combat-power breakdown, the comparison and salvage use it.
class Zorvan3D_WeaponDetailShowInlUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // `maximumLimitBreak` is the weapon's star count.
    void Setup(engine::Ref<engine::Sprite> frameSprite, engine::Ref<engine::Sprite> weaponSprite,
               const std::string& totalCPShowInUI, int currentLevel, int currentRaning, int currentLimitBreak,
               int maximumLimitBreak);

protected:
    engine::Ref<engine::Image> _weaponFrameImage;
    engine::Ref<engine::Image> _weaponIconImage;
    engine::Ref<engine::Image> _processUpgrade;
    engine::Ref<engine::Text> _totalCPText;
    engine::Ref<engine::Text> _processUpgradeText;
    engine::Ref<Zorvan3D_WeaponRankingUI> _starRanking;
    engine::Ref<Zorvan3D_WeaponRankingUI> _rankRanking;
};

}  // namespace Zorvan3D::inline UI
