/*
 * Synthesises each audio clip in the content and writes it as a WAV file under the given folder,
 * printing its name and length. WavOf builds the whole file in memory out of nested chunks, and
 * Run writes it in one go. Content problems are checked before the first file is written.
 */
#include <fstream>
#include <iostream>

#include "engine/audio/audio_clip.h"
#include "engine/base/failure.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "subcommand.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr int SAMPLE_BYTES = 2;
constexpr int PLAIN_SAMPLES_FORMAT = 1;

// Lowest byte first: 258 in two bytes gives 02 01, and a negative sample such as -2 gives FE FF.
std::string LittleEndian(int value, int byteCount) {
    std::string bytes;
    for (int index = 0; index < byteCount; ++index) bytes += static_cast<char>(value >> (8 * index));
    return bytes;
}

// The length counts the body alone, without the eight bytes of name and length before it. No
// padding is added, which suits the bodies built here because their sizes are even.
std::string Chunk(const std::string& name, const std::string& body) {
    return name + LittleEndian(static_cast<int>(body.size()), 4) + body;
}

std::string WavOf(const engine::Samples& samples) {
    // A frame holds one sample for each channel, so stereo takes 2 * 2 = 4 bytes.
    const int frameBytes = samples.channels * SAMPLE_BYTES;
    const std::string format = LittleEndian(PLAIN_SAMPLES_FORMAT, 2) + LittleEndian(samples.channels, 2) +
                               LittleEndian(engine::SAMPLE_RATE, 4) +
                               LittleEndian(engine::SAMPLE_RATE * frameBytes, 4) + LittleEndian(frameBytes, 2) +
                               LittleEndian(8 * SAMPLE_BYTES, 2);
    std::string data;
    for (const std::int16_t value : samples.values) data += LittleEndian(value, SAMPLE_BYTES);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

struct SoundsTask {
    void AddTo(engine::CommandLine& commandLine) {
        commandLine.Add("folder", "DIR", "Where the files go", folder);
        commandLine.Require("folder");
    }

    int Run(const Options& options) {
        engine::Content content(options.ContentFolders());
        const auto clips = content.LoadAssets<engine::AudioClip>();
        content.Problems().FailIfAny();
        for (const engine::Ref<engine::AudioClip>& clip : clips) {
            const std::filesystem::path file = folder / (clip->AssetName() + ".wav");
            // An asset name may contain folders, which have to exist before the stream opens.
            std::filesystem::create_directories(file.parent_path());
            std::ofstream stream(file, std::ios::binary);
            // Flushing here makes a failed write show in the check below rather than go unnoticed
            // when the stream closes.
            stream << WavOf(clip->SoundRecipe().Synthesise()) << std::flush;
            if (!stream) engine::Fail(engine::Format("{} could not be written", file));
            std::cout << engine::Format("{}\t{:.2f}\n", clip->AssetName(), clip->Length());
        }
        return EXIT_SUCCESS;
    }

    std::filesystem::path folder;
};

const SubcommandOf<SoundsTask> SOUNDS("sounds", "Writes every sound as a WAV file, and prints its length in seconds");

}  // namespace
}  // namespace Zorvan3D::inline Tools
