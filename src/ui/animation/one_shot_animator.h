#pragma once

#include "engine/animation/clip_events.h"
#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Lets a looping clip switch its own animator off at its end, so that each enabling plays it once.
class Zorvan3D_OneShotAnimator : public engine::Component, public engine::ClipEventHandler {
public:
    void DescribeClipEvents(engine::ClipEvents& events) override { ENGINE_CLIP_EVENT(events, Finish_AE); }

private:
    void Finish_AE();
};

}  // namespace Zorvan3D::inline UI
