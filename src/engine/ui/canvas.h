#pragma once

#include "engine/render/drawable.h"

namespace engine {

class Camera;
class Graphic;

// Overlay: over everything, with world positions that are screen pixels. Camera: filling its camera's view, `distance`
// in front of it, so that models can stand before it; like an overlay while it has no camera. World: an ordinary
// object of the scene.
ENGINE_ENUM(CanvasMode, Overlay, Camera, World);

// Draws the graphics below it. Unless it is in the world it places, sizes and scales its own object to cover the
// screen. A canvas inside another only gives its part a sort order of its own.
class Canvas : public Drawable {
public:
    static constexpr Vector2 REFERENCE_SIZE{1080.f, 1920.f};

    // The graphic that a touch at this point lands on.
    static Ref<Graphic> HitAt(Vector2 screenPoint);
    // Between the screen and the space of the canvas that `object` is on, whatever its mode.
    static Ray RayThrough(const SceneObject& object, Vector2 screenPoint);
    static Vector2 ScreenPointOf(const SceneObject& object, Vector3 worldPoint);

    void Describe(Fields& fields) override;
    void Check(const Report& report) const override;

    CanvasMode Mode() const { return Outermost().mode; }
    void SetMode(CanvasMode newMode);
    Ref<Camera> RenderCamera() const { return Outermost().camera; }
    void SetRenderCamera(Ref<Camera> newCamera);
    // The camera through which it is touched; none for an overlay.
    Ref<Camera> Viewer() const;
    // Higher is drawn later and touched first, among the canvases of one camera or of the overlay.
    int SortOrder() const { return order; }
    // 0 keeps the reference width on every screen, 1 the reference height.
    float Match() const { return Outermost().match; }
    // Screen pixels to a canvas unit.
    float ScaleFactor() const;

    // Follows the screen and the camera. It happens by itself in every frame.
    void CoverScreen();

    void Draw(DrawList& list) const override;
    bool IsOverlay() const override { return Mode() != CanvasMode::World && !Viewer(); }
    // After the camera, and before any rectangle is read.
    int Priority() const override { return ENGINE_PRIORITY + 1; }

private:
    void OnComponentsBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

    const Canvas& Outermost() const;
    Vector2 ScreenSize() const;

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float distance = 100.f;
    int order = 0;
    float match = 0.f;
    bool touchable = true;
};

}  // namespace engine
