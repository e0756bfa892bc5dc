#pragma once

#include <functional>

#include "app/options.h"
#include "registered.h"

namespace Zorvan3D::inline Tools {

// One of the things that zorvan-dev can be asked to do. `Task` has the two members
//
//     void AddTo(engine::CommandLine&);     // its own options, if it has any
//     int Run(const Options&);              // gives the exit status
//
// and is listed with `const SubcommandOf<Task> NAME("name", "What it does");`.
class Subcommand : public Registered<Subcommand> {
public:
    using Runner = std::function<int(const Options&)>;

    Subcommand(std::string_view name, std::string description)
        : Registered(name), mDescription(std::move(description)) {}

    const std::string& Description() const { return mDescription; }
    // What it gives may be run once the command line has been parsed.
    virtual Runner AddTo(engine::CommandLine& commandLine) const = 0;

private:
    std::string mDescription;
};

template <class Task>
class SubcommandOf final : public Subcommand {
public:
    using Subcommand::Subcommand;

    Runner AddTo(engine::CommandLine& commandLine) const override {
        const auto task = std::make_shared<Task>();
        if constexpr (requires { task->AddTo(commandLine); }) task->AddTo(commandLine);
        return [task](const Options& options) { return task->Run(options); };
    }
};

}  // namespace Zorvan3D::inline Tools
