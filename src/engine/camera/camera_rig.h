#pragma once

#include "engine/camera/viewpoint.h"

namespace engine {

class Camera;

// Puts a real camera where its solo viewpoint says, once everything else has moved in the frame.
class CameraRig : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Viewpoint> Solo() const { return solo; }
    // A cut, not a blend.
    void SetSolo(Ref<Viewpoint> viewpoint) { solo = viewpoint; }

    void Tick();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> camera;
    Ref<Viewpoint> solo;
};

}  // namespace engine
