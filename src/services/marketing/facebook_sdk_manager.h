#pragma once

#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// Starts the social service, and tells it that the game was launched. It carries no other events under the social
// service's names: no screen would send them.
class Zorvan3D_FacebookSDKManager : public engine::SingleInstance<Zorvan3D_FacebookSDKManager, engine::Lifetime::Run> {
private:
    void OnBecomeInstance() override;
    void TrackEvent_ActivateApp() const;
};

}  // namespace Zorvan3D::inline Manager
