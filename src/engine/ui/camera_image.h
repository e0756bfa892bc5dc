#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Camera;

// Shows what a camera with a `targetSize` draws, for as long as that camera is running.
class CameraImage : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Check(const Report& report) const override;
    void AddQuads(Painter& painter) const override;

private:
    Ref<Camera> camera;
};

}  // namespace engine
