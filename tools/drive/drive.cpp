/*
 * Runs the game from a script, one command a line, taken from a file or from standard input. The
 * command line fills a Simulation, Run builds a Driver from it, and Obey feeds the lines to
 * Command::Run until the script ends or a line fails.
 */
#include <fstream>
#include <iostream>

#include "drive/command.h"
#include "subcommand.h"

namespace Zorvan3D::inline Tools {
namespace {

// A frame at a lower rate would be longer than the clock lets one be.
constexpr int MIN_FRAME_RATE = 4;
constexpr int MAX_FRAME_RATE = 1000;

void Obey(std::istream& script, const std::string& name, Driver& driver) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            const Words words(line);
            // A blank line is skipped but has been counted, so the numbers in messages match the
            // script.
            if (words.Count() == 0) continue;
            Command::Run(driver, words);
            // Catches errors logged by a command that ran no frame, while its line can still be
            // named.
            driver.CheckLog();
        } catch (const std::exception& error) {
            engine::Fail(engine::Format("{}:{}: {}: {}", name, number, engine::Trim(line), error.what()));
        }
    }
}

class DriveTask {
public:
    void AddTo(engine::CommandLine& commandLine) {
        commandLine.Add("script", "FILE", "One command a line; without it, standard input", mScript);
        commandLine.AddInt("--seed", "Decides every roll", mSimulation.seed, 0, std::numeric_limits<int>::max());
        commandLine.AddInt("--fps", "Frames a second", mSimulation.framesPerSecond, MIN_FRAME_RATE, MAX_FRAME_RATE);
        commandLine.Add("--utc", "2025-01-01T00:00:00", "When the clock starts", [this](const std::string& text) {
            const std::optional<engine::DateTime> utc = engine::DateTime::Parse(text);
            if (utc) mSimulation.utc = *utc;
            return utc.has_value();
        });
    }

    int Run(const Options& options) {
        std::ifstream file(mScript);
        // Opening a directory as a stream can succeed on some platforms, hence the separate test.
        // It comes before the Driver, so a bad path fails without loading the game.
        if (!mScript.empty() && (!file || std::filesystem::is_directory(mScript))) {
            engine::Fail(engine::Format("cannot read the script {}", mScript));
        }
        Driver driver(options, mSimulation);
        if (mScript.empty()) {
            Obey(std::cin, "stdin", driver);
        } else {
            Obey(file, mScript, driver);
        }
        // Closing can log errors too, and these fail the run although every line passed.
        driver.Close();
        return EXIT_SUCCESS;
    }

private:
    std::filesystem::path mScript;
    Simulation mSimulation;
};

const SubcommandOf<DriveTask> DRIVE("drive", "Plays the game on a simulated clock, obeying a script");

}  // namespace
}  // namespace Zorvan3D::inline Tools
