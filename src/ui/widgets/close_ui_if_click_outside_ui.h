#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D::inline UI {

// Closes the popup that it lies in, or else hides its object, when a touch begins outside the object's 2D collider, on
// a canvas of any mode. It waits a moment after each opening, so that a double tap does not close what it has opened.
class Zorvan3D_CloseUIIfClickOutsideUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _waitDurationsToCheckForClickOutsideUI); }

    void PointerDown(engine::Vector2 touchPosition);
    void CloseUI();

private:
    void OnEnable() override;
    void OnFrame() override;

    float _waitDurationsToCheckForClickOutsideUI = 0.8f;  // seconds of game time

    bool mIsAllowToCheckForClickOutsideUI = false;
};

}  // namespace Zorvan3D::inline UI
