#include "engine/audio/speaker.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

// World units. Nearer sounds are at full volume, which covers all that a camera above the action has in view.
constexpr float FULL_VOLUME_DISTANCE = 250.f;
// Long enough for most effects to be heard in the very frame that first asks for them.
constexpr std::chrono::milliseconds FIRST_WAIT{2};

ALuint Record(const Recipe& recipe) {
    const Samples samples = recipe.Synthesise();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(samples.values.size() * sizeof(samples.values[0])), SAMPLE_RATE);
    return buffer;
}

}  // namespace

std::shared_ptr<Speaker> Speaker::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // The limiter keeps a crowded fight from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::shared_ptr<Speaker>(new Speaker);
}

Speaker::~Speaker() {
    for (const auto& [clip, buffer] : mBuffers) alDeleteBuffers(1, &buffer.get());
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned Speaker::BufferOf(const AudioClip& clip) {
    std::shared_future<unsigned>& buffer = mBuffers[&clip];
    if (!buffer.valid()) {
        buffer = std::async(std::launch::async, Record, clip.SoundRecipe());
        buffer.wait_for(FIRST_WAIT);
    }
    return buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready ? buffer.get() : 0;
}

Channel::Channel(std::shared_ptr<Speaker> speaker) : mSpeaker(std::move(speaker)) {
    alGenSources(1, &mSource);
    if (!mSource) return;
    alSourcei(mSource, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(mSource, AL_REFERENCE_DISTANCE, FULL_VOLUME_DISTANCE);
}

Channel::~Channel() {
    if (mSource) alDeleteSources(1, &mSource);
}

void Channel::Update(const AudioClip& clip, const Rendition& rendition) {
    if (!mSource) return;
    alSourcef(mSource, AL_GAIN, rendition.gain);
    alSourcef(mSource, AL_PITCH, rendition.pitch);
    alSourcei(mSource, AL_LOOPING, rendition.loops);
    // OpenAL is right-handed: its listener looks along -z.
    alSource3f(mSource, AL_POSITION, rendition.offset.x, rendition.offset.y, -rendition.offset.z);
    if (mHasStarted) return;
    if (const unsigned buffer = mSpeaker->BufferOf(clip)) {
        alSourcei(mSource, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(mSource);
        mHasStarted = true;
    }
}

}  // namespace engine
