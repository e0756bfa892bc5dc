#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline Entity {

// Keeps the labels of pickups that land close together from lying over one another on the screen: a label that would
// cover one that came before it, or a part of the interface that keeps labels out, takes the nearest place a line up or
// down or half its width aside that is clear, and none is cut by a side of the screen. Damage numbers keep clear of
// the labels shown. It goes on a label whose rectangle is the size of its text.
class ClearOfOtherLabels : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _gap, _sideMargin); }

    // In pixels, flat, for each label shown.
    static std::vector<engine::Bounds> AllOnScreen();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    static void LayOutAll(const engine::Camera& lens);
    void StepClearOf(const std::vector<engine::Bounds>& taken, const engine::Camera& lens);
    engine::Bounds OnScreen(const engine::Camera& lens) const;
    float InsideTheSides(const engine::Camera& lens);
    bool IsCut(const engine::Camera& lens) const;

    float _gap = 6.f;         // canvas units between two stacked labels
    float _sideMargin = 8.f;  // canvas units kept between a label and a side of the screen

    engine::Ref<engine::RectTransform> mRectangle;
    engine::Vector2 mRest;
};

}  // namespace Zorvan3D::inline Entity
