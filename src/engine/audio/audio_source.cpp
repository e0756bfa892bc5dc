/*
 * Passes each call on to the world's Mixer, with the source itself as the key to its playbacks.
 * Play and PlayOneShot differ only in role, while Stop and IsPlaying cover both roles.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, clip, loop, mute, volume, pitch, spatialBlend);
}

void AudioSource::Play() {
    World::Get<Mixer>().Start(*this, clip, Mixer::Role::OwnClip);
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot) {
    World::Get<Mixer>().Start(*this, oneShot, Mixer::Role::OneShot);
}

void AudioSource::Stop() {
    World::Get<Mixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return World::Get<Mixer>().IsPlaying(*this);
}

}  // namespace engine
