/*
 * Finds a sound by name, refusing an empty name first so that unnamed entries of the list never
 * match.
 */
#include "core/sound/sounds_so.h"

#include "core/utils/lookup.h"

namespace Zorvan3D::inline Configuration {

ENGINE_REGISTER(Zorvan3D_SoundsSO);

const Zorvan3D_AudioClipData* Zorvan3D_SoundsSO::GetAudioClipData(const std::string& name) const {
    return name.empty() ? nullptr : FindBy(_listAudioClipData, &Zorvan3D_AudioClipData::AudioClipName, name);
}

}  // namespace Zorvan3D::inline Configuration
