#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

// Plays clips at its object. It is playing until they end, in real time, with or without a sound device, and it stops
// when it is disabled. Sounds reach the device at the end of the frame, so whatever is set just after the start of
// one applies to all of it.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;

    // Starts its own clip from the beginning.
    void Play();
    // Plays once, over whatever else this source is playing.
    void PlayOneShot(Ref<AudioClip> oneShot);
    void Stop();
    bool IsPlaying() const;

    Ref<AudioClip> Clip() const { return clip; }
    void SetClip(Ref<AudioClip> newClip) { clip = newClip; }
    bool Loop() const { return loop; }
    // Clearing it lets the pass finish.
    void SetLoop(bool loops) { loop = loops; }
    bool Mute() const { return mute; }
    void SetMute(bool isMuted) { mute = isMuted; }
    float Volume() const { return volume; }
    void SetVolume(float newVolume) { volume = Clamp01(newVolume); }
    // Also the speed.
    float Pitch() const { return pitch; }
    void SetPitch(float newPitch) { pitch = newPitch; }
    // 0 is flat; 1 comes from the object, as heard at the main camera.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float blend) { spatialBlend = Clamp01(blend); }

private:
    void OnDisable() override { Stop(); }

    Ref<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    float volume = 1.f;
    float pitch = 1.f;
    float spatialBlend = 0.f;
};

}  // namespace engine
