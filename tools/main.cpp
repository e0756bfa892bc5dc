/*
 * Builds one command line from the shared options and the registered subcommands, parses it, and
 * runs the chosen subcommand, whose result becomes the exit status.
 */
#include "engine/platform/installation.h"
#include "subcommand.h"

namespace Zorvan3D::inline Tools {
namespace {

int RunTool(int argc, char** argv) {
    // The tool never touches the player's own save unless it is pointed at it.
    const engine::TemporaryFolder scratch;
    Options options{.saveFolder = scratch.Path()};
    engine::CommandLine commandLine("zorvan-dev", "Runs and inspects Zorvan3D without a person or a display.");
    options.AddTo(commandLine);
    commandLine.Add("--overlay", "DIR", "More content, laid over the game's file by file", options.overlayFolder);

    std::vector<std::pair<engine::CommandLine, Subcommand::Runner>> choices;
    for (const Subcommand* subcommand : Subcommand::All()) {
        // WasChosen is asked of the stored copy after parsing, so copies of a subcommand's
        // CommandLine have to share what was parsed.
        engine::CommandLine own = commandLine.AddSubcommand(std::string(subcommand->Name()), subcommand->Description());
        choices.emplace_back(own, subcommand->AddTo(own));
    }
    // Runners are called only after this, since parsing is what fills in the options they read.
    if (!commandLine.Parse(argc, argv)) return EXIT_SUCCESS;
    return std::ranges::find_if(choices, [](const auto& choice) { return choice.first.WasChosen(); })->second(options);
}

}  // namespace
}  // namespace Zorvan3D::inline Tools

int main(int argc, char** argv) {
    return engine::RunProgram([&] { return Zorvan3D::RunTool(argc, argv); });
}
