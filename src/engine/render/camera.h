#pragma once

#include <limits>
#include <optional>

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

// Looks along its object's forward direction and draws the layers of its mask: on the screen, in rising `order`,
// or, when it has a `targetSize`, into a texture of its own. Screen points are pixels from the bottom left, with
// the distance in front of the camera as z.
class Camera : public Component {
public:
    // The enabled camera marked `main`; empty when there is none.
    static Ref<Camera> Main();
    // The enabled ones, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    void Describe(Fields& fields) override;
    void Check(const Report& report) const override;
    int Priority() const override { return ENGINE_PRIORITY; }

    float FieldOfView() const {
        return fieldOfView;
    }  // vertical, degrees, on a picture no narrower than the kept shape
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    // What it sees from top to bottom on its picture, degrees: more than its field of view on a picture narrower than
    // `keepWidthBelowShape`, so that it sees as far to the sides as on one of that shape.
    float VerticalFieldOfView() const;
    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool isOrthographic) { orthographic = isOrthographic; }
    float OrthographicSize() const { return orthographicSize; }  // half the height, world units
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight; }
    LayerMask CullingMask() const { return layers; }
    int Order() const { return order; }
    // None keeps what earlier cameras drew.
    const std::optional<Color>& Background() const { return background; }
    // Null for a camera that draws on the screen.
    const Texture* Target() const;
    bool DrawsIntoImage() const { return targetSize.has_value(); }

    Vector2 PixelSize() const;
    // The height of what it sees at that distance, world units.
    float HeightAt(float distance) const;
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    // In pixels, flat: what the models at and below the object cover on the screen, at rest; empty without any.
    Bounds ModelsOnScreen(const SceneObject& thing) const;
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    Ray ScreenPointToRay(const Vector2& point) const;
    View CurrentView() const;

private:
    float HalfTangent() const;
    float HalfHeightPerDistance() const;
    void OnEnable() override;
    void OnDisable() override;

    bool main = false;
    float fieldOfView = 60.f;
    float keepWidthBelowShape = 0.f;  // width over height; 0 keeps the height whatever the shape
    bool orthographic = false;
    float orthographicSize = 5.f;
    float near = 1.f;
    float far = 2000.f;
    LayerMask layers = LayerMask::All();
    int order = 0;
    std::optional<Color> background;
    std::optional<Vector2> targetSize;

    mutable std::optional<Texture> mTarget;
    // The tangent of half the field of view, and the field that it was taken of.
    mutable float mTangentOf = std::numeric_limits<float>::quiet_NaN();
    mutable float mTangent = 0.f;
};

}  // namespace engine
