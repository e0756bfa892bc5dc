#pragma once

#include <vector>

#include "core/sound/audio_clip_data.h"
#include "engine/content/asset.h"

namespace Zorvan3D::inline Configuration {

// The sounds that code asks for by name.
class Zorvan3D_SoundsSO : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _listAudioClipData); }

    // Null for a name that is empty or not listed.
    const Zorvan3D_AudioClipData* GetAudioClipData(const std::string& name) const;

private:
    std::vector<Zorvan3D_AudioClipData> _listAudioClipData;
};

}  // namespace Zorvan3D::inline Configuration
