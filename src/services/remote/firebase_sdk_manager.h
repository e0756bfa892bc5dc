#pragma once

#include "engine/scene/single_instance.h"

namespace Zorvan3D::inline Manager {

// The values that the remote configuration may replace.
// TODO(services): the other values.
struct DataFromFRC {
    int amountOfTimesToShowTrialWeaponInASession = 10;
};

// Fetches the remote configuration once a run.
// TODO(services): the fetch, analytics and messaging.
class Zorvan3D_FirebaseSDKManager : public engine::SingleInstance<Zorvan3D_FirebaseSDKManager, engine::Lifetime::Run> {
public:
    enum class LoadDataStatus { None, Success, Failed };

    LoadDataStatus LoadDataStateOfFirebase() const { return mLoadDataStateOfFirebase; }
    const DataFromFRC& DataFromFirebaseRemoteConfig() const { return mDataFromFirebaseRemoteConfig; }

private:
    LoadDataStatus mLoadDataStateOfFirebase = LoadDataStatus::None;
    DataFromFRC mDataFromFirebaseRemoteConfig;
};

}  // namespace Zorvan3D::inline Manager
