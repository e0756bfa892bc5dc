#pragma once

#include <functional>

#include "engine/platform/settings.h"
#include "engine/scene/world.h"

// What the local stand-ins of the outside services share.
namespace engine {

// Runs `answer` early in the next frame, after those that were asked for before it.
void AnswerLater(std::function<void()> answer);

template <class Section>
Section CurrentSettings() {
    return World::Current().Outside().settings.Get<Section>();
}

// Whether this answer is to be one of the service's failures instead, by the chance that the section "failures" of
// the settings gives. The same launch seed and settings give the same draws.
bool FailsAtRandom();

}  // namespace engine
