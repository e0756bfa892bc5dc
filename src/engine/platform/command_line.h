#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace engine {

// The options of a program or of one of its subcommands; `--help` and `--version` come with it. A name with dashes is
// an option, and one without is an argument. Whatever receives a value must live until Parse.
class CommandLine {
public:
    // Takes the text in, or returns false when it is not of the right form.
    using Reader = std::function<bool(const std::string& text)>;

    CommandLine(const std::string& program, const std::string& description);

    // Exactly one subcommand must then be chosen. The program's own options may come before or after it.
    CommandLine AddSubcommand(const std::string& name, const std::string& description);
    bool WasChosen() const;

    // The form, such as "WxH", shows in the help and in the complaint about a bad value.
    void Add(const std::string& name, const std::string& form, const std::string& description, Reader read);
    void Add(const std::string& name, const std::string& form, const std::string& description, std::string& text);
    void Add(const std::string& name, const std::string& form, const std::string& description,
             std::filesystem::path& path);
    void AddInt(const std::string& name, const std::string& description, int& number, int min, int max);
    void AddFlag(const std::string& name, const std::string& description, bool& flag);
    void Require(const std::string& name);

    // False when it has printed the help or the version, and there is nothing more to do. A bad option is a Failure.
    bool Parse(int argc, const char* const* argv);

private:
    explicit CommandLine(std::shared_ptr<CLI::App> app) : mApp(std::move(app)) {}

    std::shared_ptr<CLI::App> mApp;
};

// The outermost frame of a program: an exception becomes a message on standard error and the exit status 1, and is
// also handed to `tell`, if there is one.
int RunProgram(const std::function<int()>& program, const std::function<void(const std::string&)>& tell = {});

}  // namespace engine
