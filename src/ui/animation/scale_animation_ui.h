#pragma once

#include "ui/animation/group_pop_in.h"

namespace Zorvan3D::inline UI {

// A pop-in that always ends at the scales that its elements had before its first run. They wait at scale zero, so they
// keep their places in a layout.
class Zorvan3D_ScaleAnimationUI : public GroupPopIn {
public:
    Zorvan3D_ScaleAnimationUI()
        : GroupPopIn({.growSeconds = 0.08f, .settleSeconds = 0.08f, .startScale = 0.7f, .midScale = 1.1f}) {}

    void Describe(engine::Fields& fields) override;

private:
    bool IsRealTime() const override { return _isSkipedTimeScale; }
    std::vector<engine::Vector3> ScalesAtRest() override;
    void HideUntilItsTurn(engine::SceneObject& element) override { element.SetLocalScale({}); }

    bool _isSkipedTimeScale = false;

    std::vector<engine::Vector3> mListOriginScale;
};

// A bigger pop-in, in real time, that ends at the scales its elements have when it starts. They wait inactive.
class Zorvan3D_ScaleAnimationUnscaleTimeUI : public GroupPopIn {
public:
    Zorvan3D_ScaleAnimationUnscaleTimeUI()
        : GroupPopIn({.growSeconds = 0.15f, .settleSeconds = 0.1f, .startScale = 0.2f, .midScale = 1.25f}) {}

private:
    bool IsRealTime() const override { return true; }
    void HideUntilItsTurn(engine::SceneObject& element) override { element.SetActive(false); }
    void Reveal(engine::SceneObject& element) override { element.SetActive(true); }
};

}  // namespace Zorvan3D::inline UI
