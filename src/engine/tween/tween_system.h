#pragma once

#include <vector>

#include "engine/scene/system.h"
#include "engine/tween/timeline.h"

namespace engine {

// Owns the running tweens and advances them once a frame, oldest first.
class TweenSystem : public System {
public:
    TweenSystem() : System(Phase::Tweens) {}

    Tween Add(std::shared_ptr<Timeline> timeline);
    std::vector<Tween> TweensOf(TweenTarget target) const;
    void Update() override;

private:
    std::vector<std::shared_ptr<Timeline>> mTimelines;
};

}  // namespace engine
