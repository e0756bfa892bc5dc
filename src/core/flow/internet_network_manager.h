#pragma once

#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/hook.h"
#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// Watches the connection while its scene is open, and tells the player when it is lost. It counts game time, so a
// paused level is never interrupted.
class Zorvan3D_InternetNetworkManager : public engine::SingleInstance<Zorvan3D_InternetNetworkManager> {
public:
    engine::Event<> OnCallbackForNoConnectionAction;

    static bool HasInternetConnection();
    // The time server's answer, in the device's time zone. It blocks for 1.5 s at most. With no server in the
    // settings, the device's own clock answers.
    static std::optional<engine::DateTime> TryToGetDateTimeFromNISTInternetTimeServer();

    // The alerter popup, which registers its showing on the hook, opens unless it is showing already.
    void ShowConnectionAlerter();
    static constinit inline engine::Hook<> OnShowConnectionAlerter;

private:
    void OnBecomeInstance() override;
    void OnFrame() override;

    float mDelayTimeToCheckConnection = 2.5f;
    float mBeganTimeToCheckConnection = 0.f;  // game time of the next check
};

}  // namespace Zorvan3D::inline Manager
