/*
 * Shows one pair of hero abilities as a large icon for the chosen one and a small icon for the
 * other, and swaps them with an animation. SetupABHeroIcon stores the data, stops a running swap,
 * and then either sets the icons at rest or plays a new swap whose end shows the new sprites.
 * Positions at rest are read once, before anything moves. A short tap opens the details on the
 * hero screen, while drags go to the scroll view.
 */
#include "home/heroes/hero_ab_ui.h"

#include "core/config/heroes/heroes_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "home/heroes/heroes_ui.h"
#include "ui/widgets/event_trigger_extensions.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_HeroABUI);

namespace {

const engine::Vector2 LARGE{100.f, 89.f};
const engine::Vector2 SMALL{50.f, 44.5f};

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Image>& image) {
    return image->Object().GetComponent<engine::RectTransform>();
}

// Puts an icon straight into place without a tween. The position's z is dropped, since an anchored
// position has two coordinates.
void Rest(const engine::Ref<engine::Image>& image, engine::Vector3 position, engine::Vector2 size) {
    const auto rect = RectOf(image);
    rect->SetAnchoredPosition(engine::Vector2(position));
    rect->SetSize(size);
}

}  // namespace

void Zorvan3D_HeroABUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _selectedABHeroIcon, _optionsABHeroIcon, _eventTriggerShowDetailThisAB, _levelText, _bgTfm1,
                  _bgTfm2);
    fields.Need(_selectedABHeroIcon, _optionsABHeroIcon, _eventTriggerShowDetailThisAB, _levelText, _bgTfm1, _bgTfm2);
}

void Zorvan3D_HeroABUI::OnFirstFrame() {
    using engine::PointerEventKind;
    Zorvan3D_EventTriggerExtensions::AddListener(_eventTriggerShowDetailThisAB, PointerEventKind::Down, this,
                                                 &Zorvan3D_HeroABUI::OnPointerDown_SelectThisABHero);
    Zorvan3D_EventTriggerExtensions::AddListener(_eventTriggerShowDetailThisAB, PointerEventKind::Up, this,
                                                 &Zorvan3D_HeroABUI::OnPointerUp_SelectThisABHero);
    TakeRestingPositions();
}

// Called from both the first frame and the setup, because either may come first. The flag keeps
// the first reading: a later one could catch the icons in the middle of a swap and take that for
// their place at rest.
void Zorvan3D_HeroABUI::TakeRestingPositions() {
    if (mIsAlreadySetupDataInStart) return;
    mIsAlreadySetupDataInStart = true;
    mStartPositionSelecedABHero = {RectOf(_selectedABHeroIcon)->AnchoredPosition(), 0.f};
    mStartPositionOptionABHero = {RectOf(_optionsABHeroIcon)->AnchoredPosition(), 0.f};
}

// All four must stop together: a move left running would later fire its callback and put its icon
// back over whatever was set since.
void Zorvan3D_HeroABUI::KillSwap() {
    for (const auto* tween : {&mSelectedMove, &mSelectedSize, &mOptionMove, &mOptionSize}) tween->Kill();
}

void Zorvan3D_HeroABUI::SetupABHeroIcon(const TonggleHeroAB& toggleHeroAB, bool isUnlockHeroAB, int indexSelectedBonus,
                                        bool isPlaySwitchABAnimation) {
    // Stored before anything is shown, because SetupABHeroIcon_AnimationEvent reads these members,
    // after a swap only once the icons have arrived.
    mToggleHeroAB = toggleHeroAB;
    mIndexSelectedBonus = indexSelectedBonus;
    // Must precede PlaySwap and Rest, which both use these positions.
    TakeRestingPositions();
    SetShown(_bgTfm1, !isUnlockHeroAB);
    SetShown(_bgTfm2, !isUnlockHeroAB);
    KillSwap();
    // With the animation, the old sprites and level text stay until the swap ends.
    if (isPlaySwitchABAnimation) {
        PlaySwap();
        return;
    }
    // A swap that was just stopped may have left the icons halfway, so place and size are both set
    // again.
    Rest(_selectedABHeroIcon, mStartPositionSelecedABHero, LARGE);
    Rest(_optionsABHeroIcon, mStartPositionOptionABHero, SMALL);
    SetupABHeroIcon_AnimationEvent();
}

// Each icon moves to the other's place and takes the other's size; then both jump back and show the new choice.
void Zorvan3D_HeroABUI::PlaySwap() {
    {
        // The large icon travels to the small one's place. Its move and its size run as two
        // sequences with the same delay and duration, so they end together.
        const auto rect = RectOf(_selectedABHeroIcon);
        mSelectedMove = engine::Sequence(this)
                            .AppendInterval(DELAY_DURATION)
                            .Append(engine::TweenAnchoredPosition(rect, engine::Vector2(mStartPositionOptionABHero),
                                                                  DURATION_ANIMATION))
                            .AppendCallback(this, [this, rect] {
                                // The jump back and the change of sprites happen in one callback,
                                // so the icon is not left at its old place with its old picture.
                                // This callback refreshes both icons, which is why the other move
                                // has no such call.
                                rect->SetAnchoredPosition(engine::Vector2(mStartPositionSelecedABHero));
                                SetupABHeroIcon_AnimationEvent();
                            });
        // A size delta differs from the size by what the anchors add, so the wanted change in size
        // is added to the present delta. With a delta of 10 and a width of 100, the target is 10 +
        // 50 - 100 = -40, which gives a width of 50. Because the present size is read, this also
        // holds when a stopped swap left the icon at another size.
        mSelectedSize =
            engine::Sequence(this)
                .AppendInterval(DELAY_DURATION)
                .Append(engine::TweenSizeDelta(rect, rect->SizeDelta() + SMALL - rect->Size(), DURATION_ANIMATION))
                .AppendCallback(this, [rect] { rect->SetSize(LARGE); });
    }
    {
        // The same in mirror image: the small icon grows on its way to the large one's place, then
        // returns to its own place and size.
        const auto rect = RectOf(_optionsABHeroIcon);
        mOptionMove = engine::Sequence(this)
                          .AppendInterval(DELAY_DURATION)
                          .Append(engine::TweenAnchoredPosition(rect, engine::Vector2(mStartPositionSelecedABHero),
                                                                DURATION_ANIMATION))
                          .AppendCallback(this, [this, rect] {
                              rect->SetAnchoredPosition(engine::Vector2(mStartPositionOptionABHero));
                          });
        mOptionSize =
            engine::Sequence(this)
                .AppendInterval(DELAY_DURATION)
                .Append(engine::TweenSizeDelta(rect, rect->SizeDelta() + LARGE - rect->Size(), DURATION_ANIMATION))
                .AppendCallback(this, [rect] { rect->SetSize(SMALL); });
    }
}

// Also serves the setup without animation. With no options, just the level text changes and the
// icons stay as they were.
void Zorvan3D_HeroABUI::SetupABHeroIcon_AnimationEvent() {
    const auto heroes = Zorvan3D_HeroesManager::Instance;
    _levelText->SetText(LEVEL + std::to_string(mToggleHeroAB.UpgradeLevelToActivated()));
    const auto& options = mToggleHeroAB.ListHeroAB();
    if (options.empty()) return;
    const auto iconOf = [&](std::size_t option) {
        // The option is held to the last one in the list, so with a single option a request for 1
        // gives 0. The list must not be empty, or size() - 1 would wrap around; the return above
        // sees to that.
        return heroes->GetSpriteABHeroIcon(options[std::min(option, options.size() - 1)].HeroAbilityType());
    };
    // For index 0 the large icon shows option 0 and the small one option 1; for index 1 it is the
    // other way round.
    _selectedABHeroIcon->SetSprite(iconOf(mIndexSelectedBonus != 0 ? 1 : 0));
    if (options.size() >= 2) {
        _optionsABHeroIcon->SetSprite(iconOf(mIndexSelectedBonus == 1 ? 0 : 1));
        SetShown(_optionsABHeroIcon, true);
    } else {
        // With a single ability there is nothing to swap to, so the small icon is hidden.
        SetShown(_optionsABHeroIcon, false);
    }
}

// Opens the window in which a release counts as a tap; the routine closes it after TAP_WINDOW
// seconds.
void Zorvan3D_HeroABUI::OnPointerDown_SelectThisABHero() {
    mIsEnableForShowUp = true;
    StartRoutine(CloseTapWindow());
}

engine::Routine Zorvan3D_HeroABUI::CloseTapWindow() {
    co_await engine::Seconds(TAP_WINDOW);
    mIsEnableForShowUp = false;
}

void Zorvan3D_HeroABUI::OnPointerUp_SelectThisABHero() {
    // A release during a drag, or after the window has closed, opens nothing.
    if (mIsDragging || !mIsEnableForShowUp) return;
    // A milestone is a piece of the hero screen, so the screen is there whenever one is pressed.
    engine::Find<Zorvan3D_HeroesUI>()->SetupDetailBonusABHero(mToggleHeroAB);
}

void Zorvan3D_HeroABUI::OnBeginDrag(const engine::PointerEvent& event) {
    mIsDragging = true;
    if (mScrollRect) mScrollRect->OnBeginDrag(event);  // given once the hero screen has laid the milestone out
}

// Sets the flag again, so that a drag that comes without a beginning also keeps the release from
// counting as a tap.
void Zorvan3D_HeroABUI::OnDrag(const engine::PointerEvent& event) {
    mIsDragging = true;
    if (mScrollRect) mScrollRect->OnDrag(event);
}

void Zorvan3D_HeroABUI::OnEndDrag(const engine::PointerEvent& event) {
    // Cleared whether or not there is a scroll view, or later taps would be ignored.
    mIsDragging = false;
    if (mScrollRect) mScrollRect->OnEndDrag(event);
}

}  // namespace Zorvan3D::inline UI
