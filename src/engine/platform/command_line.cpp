/*
 * Turns command-line words into values through CLI11. The text and path overloads of Add, and
 * AddInt, wrap their target in a Reader, and the first Add makes that a callback which runs inside
 * Parse and fails when the value is refused. Options and subcommands must therefore be declared
 * before Parse. RunProgram turns an exception that escapes the program into an exit status.
 */
#include "engine/platform/command_line.h"

#include <CLI/CLI.hpp>

#include "engine/base/failure.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/installation.h"

namespace engine {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : mApp(std::make_shared<CLI::App>(description, program)) {
    mApp->set_version_flag("--version", Format("{} {}", program, ProgramVersion()));
    mApp->fallthrough();
}

CommandLine CommandLine::AddSubcommand(const std::string& name, const std::string& description) {
    // The minimum of one also tells Parse that this program has subcommands at all.
    mApp->require_subcommand(1);
    // A subcommand inherits the fallthrough setting when it is created, so the constructor must
    // have set it by now.
    return CommandLine(mApp->get_subcommand_ptr(mApp->add_subcommand(name, description)));
}

bool CommandLine::WasChosen() const {
    return mApp->parsed();
}

void CommandLine::Add(const std::string& name, const std::string& form, const std::string& description, Reader read) {
    // Captures copies, since the callback runs in Parse, when the caller's strings may be gone.
    const auto readOrFail = [=](const std::string& text) {
        if (!read(text)) Fail(Format("{}: '{}' will not do for {} ({})", name, text, form, description));
    };
    mApp->add_option_function<std::string>(name, readOrFail, description)->type_name(form);
}

void CommandLine::Add(const std::string& name, const std::string& form, const std::string& description,
                      std::string& text) {
    Add(name, form, description, [&text](const std::string& given) { return !(text = given).empty(); });
}

void CommandLine::Add(const std::string& name, const std::string& form, const std::string& description,
                      std::filesystem::path& path) {
    Add(name, form, description, [&path](const std::string& given) { return !(path = given).empty(); });
}

void CommandLine::AddInt(const std::string& name, const std::string& description, int& number, int min, int max) {
    Add(name, "N", Format("{}, from {} to {}", description, min, max), [&number, min, max](const std::string& text) {
        const std::optional<int> given = ParseInt(text);
        // Text that is no number leaves the old value. One out of range is stored and then
        // refused: with 1 to 8, "12" sets 12 and returns false.
        number = given.value_or(number);
        return given && number >= min && number <= max;
    });
}

void CommandLine::AddFlag(const std::string& name, const std::string& description, bool& flag) {
    mApp->add_flag(name, flag, description);
}

void CommandLine::Require(const std::string& name) {
    // The option must have been added before, or CLI11 throws here.
    mApp->get_option(name)->required();
}

bool CommandLine::Parse(int argc, const char* const* argv) {
    try {
        mApp->parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        // CLI::Success is itself a ParseError, so this handler must stay ahead of the next one.
        mApp->exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        // Without this, a misspelt subcommand would only be told that one is required.
        const std::vector<std::string> unknown = mApp->remaining();
        if (mApp->get_require_subcommand_min() > 0 && !unknown.empty()) {
            Fail(Format("{} has no subcommand '{}' (see --help)", mApp->get_name(), Join(unknown, " ")));
        }
        Fail(Format("{} (see --help)", error.what()));
    }
}

int RunProgram(const std::function<int()>& program, const std::function<void(const std::string&)>& tell) {
    try {
        return program();
    } catch (const std::exception& error) {
        LogError(error.what());
        // An empty std::function throws when called, hence the test.
        if (tell) tell(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace engine
