#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Zorvan3D::inline Entity {

// A bird that is only scenery. It flies to each of its waypoints in turn, and settles at the last.
class Zorvan3D_Vulture : public engine::Component {
public:
    enum class State { Idle, Hover, Fly };

    struct Path {
        void Describe(engine::Fields& fields) {
            ENGINE_FIELDS(fields, _tfmPath);
            fields.Need(_tfmPath);
        }

        engine::Ref<engine::SceneObject> _tfmPath;
    };

    void Describe(engine::Fields& fields) override {
        ENGINE_FIELDS(fields, _movementPaths, _movementSpeed, _rotateSpeed);
    }
    void Check(const engine::Report& report) const override;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Move();
    void DoAnimation(State state);

    std::vector<Path> _movementPaths;
    float _movementSpeed = 15.f;
    float _rotateSpeed = 20.f;  // a frame turns it by this share of the way, times the square of the frame's length

    engine::Ref<engine::Animator> mAnimator;
    std::vector<engine::Vector3> mMovementPaths;
    std::size_t mPathIndex = 0;
};

}  // namespace Zorvan3D::inline Entity
