/*
 * Draws a row of frames with marks inside them, at rest or in motion. The two setup methods set
 * the row at once; the animated ones change one place or a run of places through scale tweens.
 * Places count from zero and mean the same position in the frame list and the mark list. An index
 * from a caller goes through a bounds-checked lookup, so a place outside the row is skipped.
 */
#include "home/inventory/weapon_ranking_ui.h"

#include <algorithm>

#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponRankingUI);

namespace {

// Limits the emptying animation to places 0 to 4, even for a higher index.
constexpr int MAX_ANIMATED_PLACES = 5;
constexpr float MARK_START_SCALE = 0.3f;

engine::Ref<engine::Image> At(const std::vector<engine::Ref<engine::Image>>& images, int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one.
    return index >= 0 && index < static_cast<int>(images.size()) ? images[static_cast<std::size_t>(index)] : nullptr;
}

engine::Tween Grow(engine::Ref<engine::Image> image, float scale, float seconds) {
    // OutBack overshoots the target a little and then settles on it. The tween is returned so that
    // a caller can chain a second one to its end.
    return engine::TweenScale(&image->Object(), scale, seconds).Ease(engine::Easing::OutBack);
}

}  // namespace

void Zorvan3D_WeaponRankingUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _upgradeIcon, _nonUpgradeIcon, _frameWeaponRankingIcon, _weaponRankingIcon);
    fields.Need(_upgradeIcon, _nonUpgradeIcon, _frameWeaponRankingIcon, _weaponRankingIcon);
}

void Zorvan3D_WeaponRankingUI::Setup(int amount, int current) {
    for (int i = 0; i < static_cast<int>(_frameWeaponRankingIcon.size()); ++i) {
        const auto frame = _frameWeaponRankingIcon[static_cast<std::size_t>(i)];
        SetShown(frame, i < amount);
        if (i < amount) frame->SetSprite(i < current ? _upgradeIcon : _nonUpgradeIcon);
    }
}

void Zorvan3D_WeaponRankingUI::SetupWeaponRanking(int amount, int current) {
    for (int i = 0; i < static_cast<int>(_frameWeaponRankingIcon.size()); ++i) {
        const auto frame = _frameWeaponRankingIcon[static_cast<std::size_t>(i)];
        SetShown(frame, i < amount);
        if (i >= amount) continue;
        frame->SetSprite(_nonUpgradeIcon);
        if (const auto mark = At(_weaponRankingIcon, i)) {
            mark->SetSprite(_upgradeIcon);
            SetShown(mark, i < current);
        }
    }
}

void Zorvan3D_WeaponRankingUI::ChangeStateRanking(int index, float scale, float durations, float durationsBack) {
    const auto mark = At(_weaponRankingIcon, index);
    if (!mark) return;
    mark->SetSprite(_upgradeIcon);
    // Shrunk before it is made active, so the mark does not appear at its old size first.
    mark->Object().SetLocalScale(engine::Vector3(MARK_START_SCALE));
    mark->Object().SetActive(true);
    // With a scale of 1.3 the mark grows from 0.3 to 1.3 and then returns to 1. It is captured by
    // value, since the local is gone when the first tween ends.
    Grow(mark, scale, durations).OnComplete(this, [mark, durationsBack] { Grow(mark, 1.f, durationsBack); });
}

void Zorvan3D_WeaponRankingUI::ShowFrameRanking(int index, float startScale, float durations) {
    const auto frame = At(_frameWeaponRankingIcon, index);
    if (!frame) return;
    frame->Object().SetActive(true);
    // A newly added place starts out empty, so any mark left from before is hidden while its frame
    // grows.
    SetShown(At(_weaponRankingIcon, index), false);
    frame->Object().SetLocalScale(engine::Vector3(startScale));
    Grow(frame, 1.f, durations);
}

void Zorvan3D_WeaponRankingUI::HideCurrentRankingAndAddNewRanking(int index, float scale, float durations,
                                                                  float durationsBack, float delay) {
    if (index < 0) return;
    for (int k = 0; k <= std::min(index, MAX_ANIMATED_PLACES - 1); ++k) {
        const auto frame = At(_frameWeaponRankingIcon, k);
        if (!frame) continue;
        const auto mark = At(_weaponRankingIcon, k);
        // All tweens start together and differ in length. With index 2, delay 0.1 and durations
        // 0.3, place 2 takes 0.3, place 1 takes 0.4 and place 0 takes 0.5, so the marks vanish
        // from the last place to the first.
        const float seconds = static_cast<float>(index - k) * delay + durations;
        Grow(frame, scale, seconds).OnComplete(this, [frame, mark, durationsBack] {
            SetShown(mark, false);
            Grow(frame, 1.f, durationsBack);
        });
    }
}

void Zorvan3D_WeaponRankingUI::HideRanking() {
    for (std::size_t i = 0; i < _weaponRankingIcon.size(); ++i)
        SetShown(At(_frameWeaponRankingIcon, static_cast<int>(i)), false);
}

engine::Vector3 Zorvan3D_WeaponRankingUI::GetPositionRanking(int index) const {
    const auto frame = At(_frameWeaponRankingIcon, index);
    // A place outside the row gives the zero vector.
    return frame ? frame->Object().Position() : engine::Vector3(0.f);
}

}  // namespace Zorvan3D::inline UI
