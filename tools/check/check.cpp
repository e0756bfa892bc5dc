/*
 * Carries out the check subcommand: it reads the settings, loads the content, applies the
 * registered rules if neither step failed, then prints the problems and turns them into an exit
 * code. Loading and rules share one problem list, so faults are counted before the rules and again
 * after them.
 */
#include <iostream>

#include "app/game.h"
#include "check/authoring_rule.h"
#include "engine/base/failure.h"
#include "subcommand.h"

namespace Zorvan3D::inline Tools {
namespace {

void ApplyRules(engine::Content& content, const engine::Settings& settings) {
    for (const AuthoringRule* rule : AuthoringRule::All()) {
        engine::SimulatedDevice device;
        engine::PreferenceStore store;
        // Declared last, so it is destroyed before the device and the store it is built from.
        const engine::World world({content, device, store, settings});
        rule->Check(content);
    }
}

std::optional<engine::Settings> CheckSettings(const Options& options) {
    try {
        return LoadSettings(options);
    } catch (const engine::Failure& failure) {
        // Swallowed here so that the content still loads and its problems show in the same run.
        std::cout << failure.what() << '\n';
        return std::nullopt;
    }
}

struct CheckTask {
    int Run(const Options& options) {
        const std::optional<engine::Settings> settings = CheckSettings(options);
        engine::Content content(options.ContentFolders());
        content.LoadEverything();
        if (settings && content.Problems().Faults() == 0) ApplyRules(content, *settings);

        for (const std::string& line : content.Problems().Lines()) std::cout << line << '\n';
        if (!settings || content.Problems().Faults() > 0) return EXIT_FAILURE;
        // After an error the list would also hold whatever the broken files use.
        for (const std::string& name : content.UnplacedClasses()) std::cout << "unplaced: " << name << '\n';
        return EXIT_SUCCESS;
    }
};

const SubcommandOf<CheckTask> CHECK("check", "Loads all of the content, and prints what is wrong with it");

}  // namespace
}  // namespace Zorvan3D::inline Tools
