/*
 * Keeps one Playback for each sound under way and moves it on by real time, whether or not it has
 * a Channel to be heard through. Start adds playbacks, Stop removes them, and Update advances
 * them, drops those that are over and then passes the rest to their channels. Volume, pitch and
 * looping are read from the source in each update, so changes reach sounds that are already
 * playing.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// A sound at pitch 0 would hold its source for ever.
constexpr float LOWEST_PITCH = 0.1f;

float SpeedOf(const AudioSource& source) {
    return std::max(LOWEST_PITCH, source.Pitch());
}

Vector3 OffsetFromListener(const AudioSource& source) {
    const Ref<Camera> camera = source.SpatialBlend() > 0.f ? Camera::Main() : nullptr;
    if (!camera) return ZERO;
    const SceneObject& listener = camera->Object();
    const Vector3 offset = listener.ToLocalDirection(source.Object().Position() - listener.Position());
    // A partial blend draws the sound in towards a point straight ahead, so it is panned less than
    // its true place would make it.
    return Lerp(FORWARD, offset, source.SpatialBlend());
}

}  // namespace

void Mixer::OpenSpeaker() {
    mSpeaker = Speaker::Open();
    if (!mSpeaker) LogWarning("there is no sound device, so the game is silent");
}

void Mixer::Start(const AudioSource& source, Ref<AudioClip> clip, Role role) {
    if (role == Role::OwnClip) {
        // Only the source's own clip is replaced; its one-shots play on. This comes before the
        // checks below, so playing with no clip still ends the old one.
        std::erase_if(mPlaybacks, [&](const Playback& old) { return old.source.Get() == &source && old.role == role; });
    }
    if (!clip || !source.IsEnabled() || !source.Object().IsActiveInHierarchy()) return;
    mPlaybacks.push_back({&source, clip, role, mSpeaker ? std::make_unique<Channel>(mSpeaker) : nullptr});
}

void Mixer::Stop(const AudioSource& source) {
    std::erase_if(mPlaybacks, [&](const Playback& playback) { return playback.source.Get() == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(mPlaybacks, [&](const Playback& playback) { return playback.source.Get() == &source; });
}

std::vector<Ref<AudioClip>> Mixer::PlayingClips() const {
    std::vector<Ref<AudioClip>> clips;
    for (const Playback& playback : mPlaybacks) clips.push_back(playback.clip);
    return clips;
}

void Mixer::Update() {
    for (Playback& playback : mPlaybacks) {
        if (playback.source) playback.Advance();
    }
    // Playbacks whose source is gone must leave before the next loop, because CurrentRendition
    // reads the source.
    std::erase_if(mPlaybacks, std::mem_fn(&Playback::IsOver));
    for (const Playback& playback : mPlaybacks) {
        if (playback.channel) playback.channel->Update(*playback.clip, playback.CurrentRendition());
    }
}

void Mixer::Playback::Advance() {
    // The time of the frame that started it had passed before it did.
    if (std::exchange(isNew, false)) return;
    seconds += Time::RealDelta() * SpeedOf(*source);
    // A clip of 2 seconds at 1.9 that moves on by 0.2 wraps to 0.1, so a looping sound never
    // counts as over.
    if (Loops()) seconds = std::fmod(seconds, clip->Length());
}

Rendition Mixer::Playback::CurrentRendition() const {
    return {source->Mute() ? 0.f : source->Volume(), SpeedOf(*source), Loops(), OffsetFromListener(*source)};
}

}  // namespace engine
