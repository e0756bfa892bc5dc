#pragma once

#include <future>
#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// How a sound is heard at one moment.
struct Rendition {
    float gain = 1.f;
    float pitch = 1.f;
    bool loops = false;
    Vector3 offset;  // from the listener, in its own axes; zero for a flat sound
};

// The sound device, with the clips that have been synthesised for it. There is one at a time.
class Speaker {
public:
    // Empty where there is no device.
    static std::shared_ptr<Speaker> Open();

    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    // 0 until the clip is ready. Synthesis runs on a thread of its own, so that no frame waits for it.
    unsigned BufferOf(const AudioClip& clip);

private:
    Speaker() = default;

    std::map<const AudioClip*, std::shared_future<unsigned>> mBuffers;
};

// One clip sounding on the speaker, from when it is ready until it ends or this is destroyed.
class Channel {
public:
    explicit Channel(std::shared_ptr<Speaker> speaker);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void Update(const AudioClip& clip, const Rendition& rendition);

private:
    std::shared_ptr<Speaker> mSpeaker;
    unsigned mSource = 0;  // 0 when the device had none left
    bool mHasStarted = false;
};

}  // namespace engine
