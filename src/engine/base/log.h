#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"

// The log goes to standard error, from the main thread only. An error means that something is broken, and fails a
// scenario; what can happen in a sound game is a warning. Given a lone text, these log it as it stands.
namespace engine {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(std::string_view pattern, const Args&... arguments) {
    Log(LogLevel::Info, sizeof...(Args) ? Format(pattern, arguments...) : pattern);
}

template <class... Args>
void LogWarning(std::string_view pattern, const Args&... arguments) {
    Log(LogLevel::Warning, sizeof...(Args) ? Format(pattern, arguments...) : pattern);
}

template <class... Args>
void LogError(std::string_view pattern, const Args&... arguments) {
    Log(LogLevel::Error, sizeof...(Args) ? Format(pattern, arguments...) : pattern);
}

// Keeps a copy of every message logged while it lives. Several may listen at once.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Each hands over the messages of its level since the last call, oldest first.
    std::vector<std::string> TakeInfos() { return Take(LogLevel::Info); }
    std::vector<std::string> TakeWarnings() { return Take(LogLevel::Warning); }
    std::vector<std::string> TakeErrors() { return Take(LogLevel::Error); }

private:
    friend void Log(LogLevel level, std::string_view message);

    std::vector<std::string> Take(LogLevel level);

    std::vector<std::string> mMessages[3];
};

}  // namespace engine
