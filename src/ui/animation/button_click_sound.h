#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Sounds when the button on its object is clicked, or else its event trigger.
class Zorvan3D_ButtonClickSound : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _audioClip); }

private:
    void OnCreate() override;
    void Play() const;

    Zorvan3D_AudioClipData _audioClip;
};

}  // namespace Zorvan3D::inline UI
