#include <cstdlib>
#include <optional>
#include <random>

#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/base/encoding.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/message_box.h"

namespace Zorvan3D {
namespace {

std::uint64_t FreshSeed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

// A player who started the game from a menu has no terminal to read its failure in. A video driver that shows nothing
// is chosen where no display is to be used, as by tests.
void TellThePlayer(const std::string& failure, bool hasStarted) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const std::string_view driver = chosen ? chosen : "";
    if (driver == "offscreen" || driver == "dummy") return;
    const char* what = hasStarted ? "Zorvan3D had to stop" : "Zorvan3D could not start";
    engine::ShowMessageBox(what, engine::Format("{}:\n\n{}", what, failure));
}

void Play(const Options& options, bool& hasStarted) {
    engine::RealDevice device;
    engine::Random().Seed(FreshSeed());
    engine::SeedGuids(FreshSeed());
    engine::StartVideo();  // before the content starts loading on a thread of its own
    std::optional<engine::Window> window;
    Game game(options, device, [&] { window.emplace("Zorvan3D", options.screenSize); });
    if (const std::string notice = game.Store().RecoveryNotice(); !notice.empty()) {
        engine::ShowMessageBox("Zorvan3D", notice, [&] { return device.IsQuitRequested(); });
    }
    engine::World::Get<engine::Mixer>().OpenSpeaker();

    hasStarted = true;
    engine::RunInWindow(game.World(), *window);
    game.Close();
}

}  // namespace
}  // namespace Zorvan3D

int main(int argc, char** argv) {
    bool hasStarted = false;
    return engine::RunProgram(
        [&] {
            engine::CommandLine commandLine("zorvan", "Zorvan3D, a shooter for a portrait screen.");
            Zorvan3D::Options options;
            options.AddTo(commandLine);
            if (commandLine.Parse(argc, argv)) Zorvan3D::Play(options, hasStarted);
            return EXIT_SUCCESS;
        },
        [&](const std::string& failure) { Zorvan3D::TellThePlayer(failure, hasStarted); });
}
