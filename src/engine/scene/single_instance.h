#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class Lifetime { Scene, Run };

// A manager, of which the first one created is the Instance until it is destroyed. A later copy, such as the one that
// comes with a scene loaded a second time, removes its own object. One with Lifetime::Run outlives scene loads.
template <class Manager, Lifetime LIFETIME = Lifetime::Scene>
class SingleInstance : public Component {
public:
    static inline Ref<Manager> Instance;

    // Managers are there before the components that look for them are created.
    static constexpr int MANAGER_PRIORITY = -100;
    int Priority() const override { return MANAGER_PRIORITY; }

protected:
    // These two take the place of OnCreate.
    virtual void OnBecomeInstance() {}
    virtual void OnSecondCopy() { Object().Destroy(); }

private:
    void OnCreate() final {
        if (Instance) return OnSecondCopy();
        Instance = static_cast<Manager*>(this);
        if (LIFETIME == Lifetime::Run) Object().KeepAcrossScenes();
        OnBecomeInstance();
    }
};

}  // namespace engine
