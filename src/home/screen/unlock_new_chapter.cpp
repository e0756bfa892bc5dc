#include "home/screen/unlock_new_chapter.h"

#include <algorithm>

#include "core/save/save_and_load_data_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "home/screen/mini_map_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float NOTICE_PEAK_SCALE = 1.25f;
constexpr float SILENCE_AFTER_FANFARE = 1.5f;
// Times the length of the swell.
constexpr float SHAKE_LENGTH = 1.5f;
constexpr float GLOW_LENGTH = 2.f;

}  // namespace

ENGINE_REGISTER(Zorvan3D_UnlockNewChapter);

void Zorvan3D_UnlockNewChapter::HideUIWhileUnlockingNewChapter::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _rtfmUI, _hideAnchorPosition, _originalAnchorPosition);
}

void Zorvan3D_UnlockNewChapter::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _audioClipUnlockNewChapter, _tfmContainsMinimap, _originalRatio, _midScaleRatio,
                  _durationsToLerpTheLocalScaleOfMinimap_Mid, _durationsToLerpTheLocalScaleOfMinimap_End,
                  _durationsToShowMainScreenUIs);
    ENGINE_FIELDS(fields, _canvasForUnlockNewChapter, _imgBlockRaycast, _textNoticeForUnlockNewChapter,
                  _listUIsWillHideIfUnlockingNewChater, _listShakeUIs, _shakeIntensity, _vibrato);
    // The minimap's holder and a control's rectangle may be left out: the show then plays without them.
    fields.Need(_canvasForUnlockNewChapter, _imgBlockRaycast, _textNoticeForUnlockNewChapter,
                _listUIsWillHideIfUnlockingNewChater, _listShakeUIs);
}

void Zorvan3D_UnlockNewChapter::OnFirstFrame() {
    Zorvan3D_SaveAndLoadDataManager& save = *Zorvan3D_SaveAndLoadDataManager::Instance;
    if (save.HasUnlockedForNewChapter()) return SetShown(_canvasForUnlockNewChapter, false);
    save.UpdateForUnlockNewChapterState(true);
    StartRoutine(PlayFanfare());
    StartRoutine(PlayShow());
}

// It goes by the clock and waits for no tween, so that a missing part cannot leave the screen blocked; an entry
// without its piece is skipped.
engine::Routine Zorvan3D_UnlockNewChapter::PlayShow() {
    for (const auto& entry : _listUIsWillHideIfUnlockingNewChater) {
        if (entry._rtfmUI) entry._rtfmUI->SetAnchoredPosition(entry._hideAnchorPosition);
    }
    for (const auto& part : _listShakeUIs) {
        engine::TweenShake(part, SHAKE_LENGTH * SwellSeconds(), _shakeIntensity, _vibrato);
    }
    PopNotice();
    if (_tfmContainsMinimap) SwellMinimap();

    // With nothing to bring back, the touches come through from the show's second frame.
    const bool hasControlsToBringBack = std::ranges::any_of(
        _listUIsWillHideIfUnlockingNewChater, [](const auto& entry) { return static_cast<bool>(entry._rtfmUI); });
    if (hasControlsToBringBack) {
        co_await engine::Seconds(SwellSeconds());
        for (const auto& entry : _listUIsWillHideIfUnlockingNewChater) {
            if (!entry._rtfmUI) continue;
            engine::TweenAnchoredPosition(entry._rtfmUI, entry._originalAnchorPosition, _durationsToShowMainScreenUIs);
        }
        co_await engine::Seconds(_durationsToShowMainScreenUIs);
    } else {
        co_await engine::NextFrame();
    }
    _imgBlockRaycast->SetTakesHits(false);
    co_await engine::Until([this] { return mIsDoneForPlayUnlockChapterSound; });
    SetShown(_canvasForUnlockNewChapter, false);
}

engine::Routine Zorvan3D_UnlockNewChapter::PlayFanfare() {
    const auto sounds = Zorvan3D_SoundManager::Instance;
    sounds->Play2DEffectSound(_audioClipUnlockNewChapter, Object().Position());
    const auto clip = _audioClipUnlockNewChapter.AudioClip();
    const float end = engine::Time::Now() + (clip ? clip->Length() + SILENCE_AFTER_FANFARE : 0.f);
    // Again in every frame, because the home screen's music begins meanwhile, and begins unmuted.
    while (engine::Time::Now() < end) {
        sounds->ControlMuteForBackgroundSound(true);
        co_await engine::NextFrame();
    }
    mIsDoneForPlayUnlockChapterSound = true;
    sounds->ControlMuteForBackgroundSound(false);
}

void Zorvan3D_UnlockNewChapter::PopNotice() {
    const auto notice = _textNoticeForUnlockNewChapter;
    const engine::Vector3 rest = notice->LocalScale();
    notice->SetActive(true);
    notice->SetLocalScale(engine::ZERO);
    engine::Sequence(notice)
        .Append(engine::TweenScale(notice, NOTICE_PEAK_SCALE * rest, _durationsToLerpTheLocalScaleOfMinimap_Mid))
        .Append(engine::TweenScale(notice, rest, _durationsToLerpTheLocalScaleOfMinimap_End))
        .OnComplete(this, [notice] { notice->SetActive(false); });
}

void Zorvan3D_UnlockNewChapter::SwellMinimap() {
    // The home screen places the minimap of the map in play, and none when it has no map to show.
    if (const auto minimap = _tfmContainsMinimap->GetComponentInChildren<Zorvan3D_MiniMapUI>()) {
        minimap->LerpEmissionColor(GLOW_LENGTH * SwellSeconds());
        minimap->ShowUnlockingNewChapterEffect();
    }
    engine::Sequence(_tfmContainsMinimap)
        .Append(engine::TweenScale(_tfmContainsMinimap, _midScaleRatio, _durationsToLerpTheLocalScaleOfMinimap_Mid))
        .Append(engine::TweenScale(_tfmContainsMinimap, _originalRatio, _durationsToLerpTheLocalScaleOfMinimap_End));
}

float Zorvan3D_UnlockNewChapter::SwellSeconds() const {
    return _durationsToLerpTheLocalScaleOfMinimap_Mid + _durationsToLerpTheLocalScaleOfMinimap_End;
}

}  // namespace Zorvan3D::inline UI
