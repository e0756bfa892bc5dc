#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"
#include "engine/scene/system.h"

namespace engine {

// Keeps the time of every sound that is playing. The speaker only follows it, so a run is the same without one.
class Mixer : public System {
public:
    enum class Role { OwnClip, OneShot };

    Mixer() : System(Phase::Sound) {}

    // Until this is called, and where there is no device, the game is silent.
    void OpenSpeaker();

    void Start(const AudioSource& source, Ref<AudioClip> clip, Role role);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    std::vector<Ref<AudioClip>> PlayingClips() const;

    void Update() override;

private:
    struct Playback {
        bool Loops() const { return role == Role::OwnClip && source->Loop(); }
        bool IsOver() const { return !source || seconds >= clip->Length(); }
        void Advance();
        Rendition CurrentRendition() const;

        Ref<const AudioSource> source;
        Ref<AudioClip> clip;
        Role role;
        std::unique_ptr<Channel> channel;
        float seconds = 0.f;
        bool isNew = true;
    };

    std::shared_ptr<Speaker> mSpeaker;
    std::vector<Playback> mPlaybacks;
};

}  // namespace engine
