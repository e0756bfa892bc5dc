/*
 * Gives the real machine's clock, time zone and quit signals, which a handler passes on through
 * one flag that IsQuitRequested polls.
 */
#include "engine/platform/device.h"

#include <chrono>
#include <csignal>
#include <ctime>

#include "engine/platform/installation.h"

namespace engine {
namespace {

// A signal handler may portably write little else than a flag of this type.
volatile std::sig_atomic_t quitSignalled = 0;

}  // namespace

std::string_view Device::Version() const {
    return ProgramVersion();
}

RealDevice::RealDevice() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
}

RealDevice::~RealDevice() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
}

DateTime RealDevice::UtcNow() const {
    const std::chrono::duration<double> since1970 = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixTime(TimeSpan::FromSeconds(since1970.count()));
}

DateTime RealDevice::ToLocalTime(DateTime utc) const {
    const std::time_t seconds = utc.UnixTime().ticks / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, summer time included. Two hours ahead gives
    // 7200 seconds; adding it to utc keeps the fraction of a second.
    return utc + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

bool RealDevice::IsQuitRequested() const {
    return quitSignalled || Device::IsQuitRequested();
}

}  // namespace engine
