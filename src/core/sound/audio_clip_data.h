#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"

namespace Zorvan3D {

// A sound and how loud to play it. Content gives the clip alone (`ui/click`), null for silence, or the fields as a
// map. A record with a name and no clip stands for the sound list's entry of that name, and their volumes multiply.
// The entry is looked up at each play rather than kept in the record, which a play only reads: the volume comes out
// the same at every play, and it is multiplied once.
class Zorvan3D_AudioClipData {
public:
    static constexpr bool MUST_BE_GIVEN = true;

    Zorvan3D_AudioClipData() = default;
    explicit Zorvan3D_AudioClipData(std::string name) : _audioClipName(std::move(name)) {}

    void Describe(engine::Fields& fields) { ENGINE_OPTIONAL_FIELDS(fields, _audioClipName, _audioClip, _volumeScale); }
    void Read(const engine::Node& node, engine::Reader& reader);

    const std::string& AudioClipName() const { return _audioClipName; }
    void SetAudioClipName(std::string name) { _audioClipName = std::move(name); }
    engine::Ref<engine::AudioClip> AudioClip() const;
    float VolumeScale() const;

private:
    const Zorvan3D_AudioClipData* ListedEntry() const;

    std::string _audioClipName;
    engine::Ref<engine::AudioClip> _audioClip;
    float _volumeScale = 1.f;
};

}  // namespace Zorvan3D
