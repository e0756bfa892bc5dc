#pragma once

#include "engine/audio/synthesis/recipe.h"
#include "engine/content/asset.h"

namespace engine {

// A sound or a piece of music, written as a recipe in content/sounds (see docs/sound.md). Loading only reads the
// recipe: the sound is synthesised when it is first heard.
class AudioClip : public Asset {
public:
    static constexpr std::string_view FOLDER = "sounds";

    void Describe(Fields& fields) override;
    void OnLoaded(const Report& report) override;

    // Seconds at pitch 1.
    float Length() const { return mLength; }
    const Recipe& SoundRecipe() const { return mRecipe; }

private:
    struct Track {
        void Describe(Fields& fields);

        Ref<AudioClip> instrument;
        Score notes;
        float gain = 1.f;
        float pan = 0.f;
    };

    std::vector<Track> tracks;

    Recipe mRecipe;
    float mLength = 0.f;
};

}  // namespace engine
