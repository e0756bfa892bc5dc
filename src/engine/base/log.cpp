/*
 * Prints each message to standard error through spdlog, then copies it into every LogCapture alive
 * at that moment. Captures join a shared list when built and leave it when destroyed. One mutex
 * guards both that list and the messages the captures hold.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

// The content may load on one thread while the window opens on another.
std::mutex& CaptureLock() {
    // Built on first use, as the list below is, so logging during another source's static
    // initialisation finds it ready.
    static std::mutex lock;
    return lock;
}

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

spdlog::logger MakeLogger() {
    spdlog::logger logger("log", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%^%l%$: %v");
    return logger;
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
    // Indexed by LogLevel, so the order must stay info, warning, error; mMessages goes by the same
    // index.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    static spdlog::logger logger = MakeLogger();
    const int index = static_cast<int>(level);
    logger.log(LEVELS[index], spdlog::string_view_t(message));
    const std::scoped_lock locked(CaptureLock());
    for (LogCapture* capture : Captures()) capture->mMessages[index].emplace_back(message);
}

LogCapture::LogCapture() {
    const std::scoped_lock locked(CaptureLock());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    const std::scoped_lock locked(CaptureLock());
    std::erase(Captures(), this);
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    const std::scoped_lock locked(CaptureLock());
    return std::exchange(mMessages[static_cast<int>(level)], {});
}

}  // namespace engine
