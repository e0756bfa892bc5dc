#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Zorvan3D::inline UI {

// A row of marks for a weapon's stars or for its ranks in the present stage: a frame at each place, and a mark inside
// it. At rest the frames alone tell filled from empty; the rank-up show fills, adds and empties marks one by one.
class Zorvan3D_WeaponRankingUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // `amount` frames shown, the first `current` filled.
    void Setup(int amount, int current);
    // Empty frames, with a mark in the first `current`.
    void SetupWeaponRanking(int amount, int current);
    void ChangeStateRanking(int index, float scale, float durations, float durationsBack);
    void ShowFrameRanking(int index, float startScale, float durations);
    // Empties the marks of places 0 to `index`, the last first.
    void HideCurrentRankingAndAddNewRanking(int index, float scale, float durations, float durationsBack, float delay);
    void HideRanking();
    engine::Vector3 GetPositionRanking(int index) const;

private:
    engine::Ref<engine::Sprite> _upgradeIcon;
    engine::Ref<engine::Sprite> _nonUpgradeIcon;
    std::vector<engine::Ref<engine::Image>> _frameWeaponRankingIcon;
    std::vector<engine::Ref<engine::Image>> _weaponRankingIcon;
};

}  // namespace Zorvan3D::inline UI
