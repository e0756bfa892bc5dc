#include "core/sound/audio_clip_data.h"

#include "core/sound/sound_manager.h"

namespace Zorvan3D {

void Zorvan3D_AudioClipData::Read(const engine::Node& node, engine::Reader& reader) {
    if (node.IsMap()) {
        reader.ReadRecord(*this, node);
    } else {
        reader.Read(_audioClip, node);
    }
}

engine::Ref<engine::AudioClip> Zorvan3D_AudioClipData::AudioClip() const {
    const Zorvan3D_AudioClipData* entry = ListedEntry();
    return entry ? entry->_audioClip : _audioClip;
}

float Zorvan3D_AudioClipData::VolumeScale() const {
    const Zorvan3D_AudioClipData* entry = ListedEntry();
    return entry ? _volumeScale * entry->_volumeScale : _volumeScale;
}

// The entry's own fields are read directly: one without a clip would otherwise look itself up for ever.
const Zorvan3D_AudioClipData* Zorvan3D_AudioClipData::ListedEntry() const {
    const auto sound = Zorvan3D_SoundManager::Instance;
    return sound && !_audioClip ? sound->GetAudioClipData(_audioClipName) : nullptr;
}

}  // namespace Zorvan3D
