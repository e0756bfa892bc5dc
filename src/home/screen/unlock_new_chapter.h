#pragma once

#include <vector>

#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline UI {

// The show with which the home screen greets a new map, once: the controls leave, the minimap swells and glows to a
// fanfare, and the controls slide back. No touch gets through until they have.
class Zorvan3D_UnlockNewChapter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    // After the home screen has placed the minimap, and after all that must see the show as still to come.
    int Priority() const override { return 1; }

private:
    struct HideUIWhileUnlockingNewChapter {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::RectTransform> _rtfmUI;
        engine::Vector2 _hideAnchorPosition;
        engine::Vector2 _originalAnchorPosition;
    };

    void OnFirstFrame() override;

    engine::Routine PlayShow();
    engine::Routine PlayFanfare();
    void PopNotice();
    void SwellMinimap();
    float SwellSeconds() const;

    Zorvan3D_AudioClipData _audioClipUnlockNewChapter;
    engine::Ref<engine::SceneObject> _tfmContainsMinimap;
    engine::Vector3 _originalRatio{1.f};
    engine::Vector3 _midScaleRatio{1.25f};
    float _durationsToLerpTheLocalScaleOfMinimap_Mid = 1.f;
    float _durationsToLerpTheLocalScaleOfMinimap_End = 0.55f;
    float _durationsToShowMainScreenUIs = 0.5f;
    engine::Ref<engine::SceneObject> _canvasForUnlockNewChapter;
    engine::Ref<engine::Image> _imgBlockRaycast;
    engine::Ref<engine::SceneObject> _textNoticeForUnlockNewChapter;
    std::vector<HideUIWhileUnlockingNewChapter> _listUIsWillHideIfUnlockingNewChater;
    std::vector<engine::Ref<engine::SceneObject>> _listShakeUIs;
    engine::Vector3 _shakeIntensity{2.5f, 0.f, 0.f};
    int _vibrato = 32;

    bool mIsDoneForPlayUnlockChapterSound = false;
};

}  // namespace Zorvan3D::inline UI
