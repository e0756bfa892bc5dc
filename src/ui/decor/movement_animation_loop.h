#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/transform_tweens.h"

namespace Zorvan3D::inline Utils {

// Moves its object through a list of points, again and again, without turning it.
class Zorvan3D_MovementAnimationLoop : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _isLocalPaths, _pathType, _durationsToCompleteACycle, _listPaths);
    }

    void Move();

private:
    void OnCreate() override;
    void OnFirstFrame() override { Move(); }

    bool _isLocalPaths = true;
    engine::PathKind _pathType = engine::PathKind::Straight;
    float _durationsToCompleteACycle = 2.f;
    std::vector<engine::Ref<engine::SceneObject>> _listPaths;

    std::vector<engine::Vector3> mListPathPositions;
};

}  // namespace Zorvan3D::inline Utils
