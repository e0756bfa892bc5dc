#pragma once

#include "core/utils/object_pooling.h"
#include "engine/tween/easing.h"
#include "ui/popups/base_popup.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace Zorvan3D::inline UI {

// Floating toasts: short notices that drift away and fade, in real time. They have a canvas of their own above
// everything else, so closing this popup leaves them alone, and they take no touches.
class Zorvan3D_WarningPopup : public Zorvan3D_BasePopup {
public:
    static constexpr float USUAL_FONT_SIZE = 37.f;
    static constexpr auto NOT_ENOUGH_RESOURCES = "Not enough resources";

    void Describe(engine::Fields& fields) override;

    // A toast through the scene's registry, if it has one.
    static void Show(const std::string& message, engine::Vector3 posSpawn, float fontSize = USUAL_FONT_SIZE,
                     engine::Vector2 offsetAnchorPos = GetOffsetAnchorPositionDefault(), float animDurations = 1.f);
    // A price that the player cannot pay: the refusal's sound, and its toast from that point of the screen.
    static void RefuseForResources(engine::Vector3 posSpawn, float fontSize = USUAL_FONT_SIZE,
                                   engine::Vector2 offsetAnchorPos = GetOffsetAnchorPositionDefault(),
                                   float animDurations = 1.f);

    // From a point of the screen, with a drift in canvas units. It is dropped when every toast is busy.
    void ShowWarning(const std::string& message, engine::Vector3 posSpawn, engine::Vector2 offsetAnchorPos,
                     float animDurations, float fontSize);

    static engine::Vector2 GetOffsetAnchorPositionDefault();

private:
    void OnCreate() override { InitWarningTexts(); }
    void OnEnable() override {}

    void InitWarningTexts();
    void KeepOnScreen(engine::RectTransform& toast) const;

    engine::Ref<engine::SceneObject> _templateText;  // a plate with a label below it
    engine::Ref<engine::SceneObject> _templateCanvas;
    int _amountInitTexts = 10;
    engine::Easing _ease = engine::Easing::OutQuad;

    engine::Ref<engine::SceneObject> mCanvasWarning;
    Pool<engine::RectTransform> mListWarningTexts;
};

}  // namespace Zorvan3D::inline UI
