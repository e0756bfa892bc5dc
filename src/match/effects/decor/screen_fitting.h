#pragma once

#include "engine/scene/component.h"

namespace Zorvan3D {

// Shrinks its object on a screen whose shape leaves its canvas less room than 9:16 does.
class Zorvan3D_AutoScaleUIBasedOnScreenSize : public engine::Component {
private:
    void OnCreate() override;
};

// Enlarges its object on a screen that is taller than 9:16.
class Zorvan3D_VerticalLayoutAutoScale : public engine::Component {
private:
    void OnFirstFrame() override;
};

// Gives the canvas on its object the scene's main camera, or one of the cameras below that.
class Zorvan3D_AutoFindCameraCanvasCamera : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { ENGINE_FIELDS(fields, _isUseMainCamera, _indexCameraChildren); }

private:
    void OnFirstFrame() override;

    bool _isUseMainCamera = false;
    int _indexCameraChildren = 0;
};

}  // namespace Zorvan3D
