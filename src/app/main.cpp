#include <random>

#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/base/encoding.h"
#include "engine/base/random.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/message_box.h"

namespace Zorvan3D {
namespace {

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

void Play(const Options& options) {
    engine::RealDevice device;
    engine::Random().Seed(FreshSeed());
    engine::SeedGuids(FreshSeed());
    Game game(options, device);
    if (const std::string notice = game.Store().RecoveryNotice(); !notice.empty()) {
        engine::ShowMessageBox("Zorvan3D", notice, [&] { return device.IsQuitRequested(); });
    }
    engine::Window window("Zorvan3D", options.screenSize);
    engine::World::Get<engine::Mixer>().OpenSpeaker();

    engine::RunInWindow(game.World(), window);
    game.Close();
}

}  // namespace
}  // namespace Zorvan3D

int main(int argc, char** argv) {
    return engine::RunProgram([&] {
        engine::CommandLine commandLine("zorvan", "Zorvan3D, a shooter for a portrait screen.");
        Zorvan3D::Options options;
        options.AddTo(commandLine);
        if (commandLine.Parse(argc, argv)) Zorvan3D::Play(options);
        return EXIT_SUCCESS;
    });
}
