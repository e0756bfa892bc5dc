#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Slides a group of controls out of view and back to where it was authored.
class Zorvan3D_UIAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Both run in real time. Hiding is ignored before the first frame.
    void HideUI();
    void ShowUI();

private:
    void OnFirstFrame() override;
    void OnDisable() override;

    engine::Vector2 ShownPosition();
    void SlideTo(engine::Vector2 position, bool isRealTime);

    bool _isRunUIAnimationAtStart = true;
    engine::Vector2 _startAnchorPos;  // out of view
    float _durationsForAnimation = 0.8f;
    bool _isSkipedTimeScale = false;  // for the slide at the start

    std::optional<engine::Vector2> mCurrentAnchorPos;
};

}  // namespace Zorvan3D::inline UI
