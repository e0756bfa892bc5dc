/*
 * Converts between world and screen points and builds the View that a camera draws with. Cameras
 * enter and leave a shared list in OnEnable and OnDisable, and Main and All read that list. The
 * conversions rest on PixelSize and on HeightAt, the world height seen at a distance, which covers
 * perspective and orthographic cameras alike. CurrentView builds its matrix separately, so the two
 * ways must keep to the same rules.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float MAX_TARGET_SIZE = 2048.f;  // what every OpenGL ES 3.0 device can draw

struct EnabledCameras : System {
    std::vector<Ref<Camera>> cameras;
};

std::vector<Ref<Camera>>& Enabled() {
    return World::Get<EnabledCameras>().cameras;
}

}  // namespace

ENGINE_REGISTER(Camera);

// If several are marked, the one enabled first wins, because OnEnable appends.
Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find_if(Enabled(), [](const Ref<Camera>& camera) { return camera->main; });
    return found == Enabled().end() ? nullptr : *found;
}

// Sorts a copy and leaves the list in the order of enabling, which also decides between equal
// keys. False sorts before true, so a texture camera of order 5 draws before a screen camera of
// order 0.
std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = Enabled();
    // Textures come first, since the screen shows them.
    std::ranges::stable_sort(cameras, {},
                             [](const Ref<Camera>& camera) { return std::pair(!camera->targetSize, camera->order); });
    return cameras;
}

void Camera::Describe(Fields& fields) {
    ENGINE_OPTIONAL_FIELDS(fields, main, fieldOfView, keepWidthBelowShape, orthographic, orthographicSize, near, far,
                           layers, order, background, targetSize);
}

void Camera::Check(const Report& report) const {
    // Perspective needs a near distance above 0, since its depth range collapses at 0.
    report.Require(near > 0.f && near < far, "a camera's 'near' lies between 0 and its 'far'");
    report.Require(fieldOfView > 0.f && fieldOfView < 180.f, "a camera's 'fieldOfView' lies between 0 and 180");
    report.Require(keepWidthBelowShape >= 0.f, "a camera's 'keepWidthBelowShape' is a width over a height, or 0");
    report.Require(!targetSize || *targetSize == glm::clamp(*targetSize, 1.f, MAX_TARGET_SIZE),
                   "a camera's 'targetSize' is from 1 to 2048 pixels");
}

const Texture* Camera::Target() const {
    if (!targetSize) return nullptr;
    // The texture is made on the first request and kept, so a later change of targetSize would not
    // resize it.
    if (!mTarget) mTarget.emplace(ToInt(targetSize->x), ToInt(targetSize->y), Texture::Format::Target);
    return &*mTarget;
}

Vector2 Camera::PixelSize() const {
    return targetSize.value_or(Vector2(CurrentDevice().ScreenSize()));
}

// Below the kept shape the tangent, not the angle, grows by the ratio of shapes. With 60 degrees,
// a kept 9:16 and a 9:21 picture, 0.577 * 0.5625 / 0.4286 = 0.758, which gives about 74.3 degrees.
// A kept shape of 0 is never undercut, so the field stays as set.
float Camera::VerticalFieldOfView() const {
    const Vector2 size = PixelSize();
    const float shape = size.x / size.y;
    if (!(shape < keepWidthBelowShape)) return fieldOfView;
    const float halfHeight = HalfTangent() * keepWidthBelowShape / shape;
    return 2.f * std::atan(halfHeight) * RADIANS_TO_DEGREES;
}

// Every marker and bar on the screen needs it, many times a frame, and the field of view seldom changes.
float Camera::HalfTangent() const {
    // mTangentOf starts as NaN, whose bits match no valid field of view, so the first call
    // computes. Later changes are noticed here, and SetFieldOfView needs no reset.
    if (std::bit_cast<std::uint32_t>(fieldOfView) != std::bit_cast<std::uint32_t>(mTangentOf)) {
        mTangentOf = fieldOfView;
        mTangent = std::tan(fieldOfView * 0.5f * DEGREES_TO_RADIANS);
    }
    return mTangent;
}

// The tangent of half the vertical field of view, without going through the angle: every marker and bar on the
// screen asks for it, many times a frame.
float Camera::HalfHeightPerDistance() const {
    // This is the same widening as in VerticalFieldOfView. Change both together, or screen points
    // drift away from the picture that CurrentView projects.
    const Vector2 size = PixelSize();
    const float shape = size.x / size.y;
    const float halfHeight = HalfTangent();
    return shape < keepWidthBelowShape ? halfHeight * keepWidthBelowShape / shape : halfHeight;
}

float Camera::HeightAt(float distance) const {
    return 2.f * (orthographic ? orthographicSize : distance * HalfHeightPerDistance());
}

// With 90 degrees, 1000 rows and a point 10 ahead and 2 to the right, the height seen is 20 and
// the point lands 100 pixels right of the centre. A point level with a perspective camera has
// height 0 and gets the centre instead of a division by zero. Behind the camera the height is
// negative and mirrors the point, so callers have to look at z.
Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    const Vector3 local = Inverse(Object().Rotation()) * (point - Object().Position());
    const Vector2 size = PixelSize();
    const float height = HeightAt(local.z);
    return {size * 0.5f + (height == 0.f ? Vector2() : Vector2(local) * (size.y / height)), local.z};
}

// All eight corners are projected because perspective can put any of them outermost on the screen.
Bounds Camera::ModelsOnScreen(const SceneObject& thing) const {
    Bounds seen;
    for (const auto& model : thing.GetComponentsInChildren<ModelRenderer>()) {
        const Bounds box = model->WorldBounds();
        for (const float x : {box.min.x, box.max.x}) {
            for (const float y : {box.min.y, box.max.y}) {
                for (const float z : {box.min.z, box.max.z}) seen.Include(WithZ(WorldToScreenPoint({x, y, z}), 0.f));
            }
        }
    }
    return seen;
}

// Undoes WorldToScreenPoint: z is the distance along the camera's forward direction, not along the
// line of sight.
Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    const Vector2 size = PixelSize();
    const Vector2 offset = (Vector2(point) - size * 0.5f) * (HeightAt(point.z) / size.y);
    return Object().Position() + Object().Rotation() * Vector3(offset, point.z);
}

// Going through a near and a far point suits both kinds of camera: the rays spread in perspective
// and run parallel in orthographic. The origin lies on the near plane, not at the camera.
Ray Camera::ScreenPointToRay(const Vector2& point) const {
    const Vector3 origin = ScreenToWorldPoint({point, near});
    return {origin, Normalized(ScreenToWorldPoint({point, far}) - origin)};
}

View Camera::CurrentView() const {
    const SceneObject& object = Object();
    const Vector2 size = PixelSize();
    // Makes half.y equal orthographicSize and lets the width follow the picture's shape.
    const Vector2 half = size * (orthographicSize / size.y);
    const Matrix projection =
        orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, near, far)
                     : glm::perspective(VerticalFieldOfView() * DEGREES_TO_RADIANS, size.x / size.y, near, far);
    // glm::translate multiplies on the right, so a point is first moved relative to the camera and
    // then turned.
    const Matrix worldToCamera = glm::translate(glm::mat4_cast(Inverse(object.Rotation())), -object.Position());
    return {this, size, projection * worldToCamera, object.Position(), object.Right(), object.Up(), object.Forward()};
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), Ref(this));
}

}  // namespace engine
