// How the gears' bonuses are introduced at the start of a level. The waits are game time, and the motions real time.

#include "core/sound/sound_manager.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "match/effects/effect_random.h"
#include "match/effects/follow_target_gameobject.h"
#include "match/flow/gameplay_manager.h"
#include "match/hero/base_hero.h"
#include "ui/hud/gameplay_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float PANEL_DELAY = 0.8f;
constexpr float SHORTEST_STEP = 0.1f;  // seconds between two icons
constexpr float LONGEST_STEP = 0.35f;
constexpr float DELAY_FOR_EACH_PLACE = 0.15f;  // the outer icons reach the hero later
constexpr float GLOW_SECONDS = 5.f;
// The panel swells past its size and settles; the first two thirds of the time go to the swell.
constexpr float PANEL_START_SCALE = 0.8f;
constexpr float PANEL_PEAK_SCALE = 1.2f;
constexpr float PANEL_SWELL_SHARE = 2.f / 3.f;
// An icon lands large, dips below its size and settles, in real seconds.
constexpr float ICON_LANDING_SCALE = 1.4f;
constexpr float ICON_DIP_SCALE = 0.8f;
constexpr float ICON_DIP_SECONDS = 0.3f;
constexpr float ICON_SETTLE_SECONDS = 0.2f;
// The share of the flight that the swing outwards takes, and its reach as shares of the screen.
constexpr float SWING_SHARE = 0.75f;
constexpr float SWING_WIDTH_PER_PLACE = 1.f / 30.f;
constexpr float SWING_HEIGHT = 0.1f;

void FadeAway(engine::Ref<engine::Graphic> graphic, float seconds) {
    if (graphic)
        engine::TweenAlpha(graphic, 0.f, seconds).RealTime().OnComplete(graphic, [=] { SetShown(graphic, false); });
}

}  // namespace

// The plate covers the upper field, where the first enemies stand: the fight waits for it to go.
void Zorvan3D_GameplayUI::ShowGearBonusUI(const std::vector<GearBonus>& bonuses, Hero hero) {
    Zorvan3D_GameplayManager::Instance->HoldStartOfPlay(PANEL_DELAY + _durationsToShowGearBonusUI);
    StartRoutine(IntroduceGearBonuses(bonuses, hero));
}

engine::Routine Zorvan3D_GameplayUI::IntroduceGearBonuses(std::vector<GearBonus> bonuses, Hero hero) {
    co_await engine::Seconds(PANEL_DELAY);
    if (const Part panel = _tfmGearBonusUI) {
        const engine::Vector3 scale = panel->LocalScale();
        panel->SetActive(true);
        panel->SetLocalScale(scale * PANEL_START_SCALE);
        engine::Sequence(this)
            .Append(
                engine::TweenScale(panel, scale * PANEL_PEAK_SCALE, _durationsToScaleGearBonusUI * PANEL_SWELL_SHARE))
            .Append(engine::TweenScale(panel, scale, _durationsToScaleGearBonusUI * (1.f - PANEL_SWELL_SHARE)))
            .RealTime();
    }
    // The icons come as the panel opens, so that it never stands empty.
    RevealGearIcons(bonuses);

    co_await engine::Seconds(_durationsToShowGearBonusUI);
    FadeGearPanel();
    const std::vector<Image> shown =
        Filter(_listGearBonusIcons, [](Image icon) { return icon && icon->Object().IsActive(); });
    co_await engine::NextFrame();
    if (!hero || !engine::Camera::Main()) co_return;
    for (int place = 0; place < Count(shown); ++place) FlyGearIcon(shown[place], hero, place - Count(shown) / 2);
}

// Every icon takes its place in the grid at once, so that none moves as the next appears. Each is named beside it, as
// the gear screens name it, since a row of bare icons says nothing of what they add.
void Zorvan3D_GameplayUI::RevealGearIcons(const std::vector<GearBonus>& bonuses) {
    for (int i = 0; i < std::min(Count(bonuses), Count(_listGearBonusIcons)); ++i) {
        const Image image = _listGearBonusIcons[i];
        const GearBonus& bonus = bonuses[static_cast<std::size_t>(i)];
        if (!bonus.icon) continue;  // a bonus without an icon of its own takes no place in the grid
        image->SetSprite(bonus.icon);
        image->SetEnabled(false);
        SetShown(image, true);
        if (const auto name = image->Object().GetComponentInChildren<engine::Text>(engine::Inactive::Include)) {
            name->SetText(bonus.name);
            name->SetAlpha(1.f);
        }
        const float step = _durationsToShowGearStaticIcons / static_cast<float>(bonuses.size());
        StartRoutine(PopGearIcon(image, std::clamp(step, SHORTEST_STEP, LONGEST_STEP) * static_cast<float>(i)));
    }
}

engine::Routine Zorvan3D_GameplayUI::PopGearIcon(Image icon, float wait) {
    co_await engine::Seconds(wait);
    const auto sound = Zorvan3D_SoundManager::Instance;
    sound->Play2DEffectSound(sound->_audioclipActiveABFromGearStatic);
    icon->SetEnabled(true);
    engine::SceneObject& object = icon->Object();
    const engine::Vector3 scale = object.LocalScale();
    object.SetLocalScale(scale * ICON_LANDING_SCALE);
    SetShown(object.Child(0), true);
    engine::Sequence(object)
        .Append(engine::TweenScale(object, scale * ICON_DIP_SCALE, ICON_DIP_SECONDS))
        .Append(engine::TweenScale(object, scale, ICON_SETTLE_SECONDS))
        .RealTime();
}

void Zorvan3D_GameplayUI::FadeGearPanel() {
    for (const Image& image : _listFadeImages) FadeAway(image, _durationsToGearStaticIconsMoveToHeroPos);
    for (const Text& text : _listFadeTexts) FadeAway(text, _durationsToGearStaticIconsMoveToHeroPos);
    for (const Image& icon : _listGearBonusIcons) {
        FadeAway(icon->Object().GetComponentInChildren<engine::Text>(), _durationsToGearStaticIconsMoveToHeroPos);
    }
    _horizontalLayoutGroupComponent->SetEnabled(false);
}

// It swings outwards first, and then dives.
void Zorvan3D_GameplayUI::FlyGearIcon(Image icon, Hero hero, int placesFromMiddle) {
    const engine::Vector2 screen = engine::CurrentDevice().ScreenSize();
    const auto places = static_cast<float>(placesFromMiddle);
    const float rise = screen.y * SWING_HEIGHT;
    const engine::Vector3 swing(screen.x * SWING_WIDTH_PER_PLACE * places, EffectRandom().Range(-rise, rise), 0.f);
    const engine::Vector2 target = engine::Camera::Main()->WorldToScreenPoint(hero->GetBodyPosition());
    const float dive =
        _durationsToGearStaticIconsMoveToHeroPos * (1.f - SWING_SHARE) + DELAY_FOR_EACH_PLACE * std::abs(places);
    const auto arrive = [this, icon, hero] {
        SetShown(icon, false);
        if (!hero) return;  // gone with the area
        engine::Instantiate(_templateEffectForGearStaticBonus, {.position = hero->Object().Position()})
            ->Setup(&hero->Object(), GLOW_SECONDS, hero->GetOffsetToBodyPosition());
    };

    engine::SceneObject& object = icon->Object();
    engine::Sequence(object)
        .Append(engine::TweenPosition(object, object.Position() + swing,
                                      _durationsToGearStaticIconsMoveToHeroPos * SWING_SHARE))
        .Append(engine::TweenPosition(object, engine::Vector3(target, 0.f), dive))
        .Join(engine::TweenScale(object, 0.f, dive))
        .Join(engine::TweenAlpha(icon, 0.f, dive))
        .AppendCallback(this, arrive)
        .RealTime();
}

}  // namespace Zorvan3D::inline UI
