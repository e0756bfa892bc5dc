#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/installation.h"

// A test of the built programs as a user meets them. Each has a folder of its own, which also stands for the user's
// home.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string output;
        std::string log;
    };

    // Runs shell text in the folder, with `zorvan` and `zorvan-dev` on the path and no display.
    Outcome Shell(const std::string& command, const std::string& input = "") const;
    Outcome Drive(const std::string& script, const std::string& options = "") const;
    // A shell prefix that runs the command after it on a display server of its own, with these arguments. The server
    // picks a free display itself: tests that run at once and search for one race, and one starts with no display.
    static std::string XvfbRun(const std::string& serverArguments = "");

    const std::filesystem::path& Folder() const { return mFolder.Path(); }

private:
    engine::TemporaryFolder mFolder;
};
