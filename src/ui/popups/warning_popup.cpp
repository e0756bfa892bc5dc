#include "ui/popups/warning_popup.h"

#include "core/sound/sound_manager.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "ui/popups/popup_manager.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr engine::Vector2 PLATE_PADDING{56.f, 30.f};
constexpr float DRIFTS_PER_SCREEN = 20.f;
constexpr float FADED_ALPHA = 0.1f;
constexpr float FIRST_FONT_FRACTION = 0.7f;
constexpr float GROW_SECONDS = 0.25f;
constexpr float EDGE_MARGIN = 24.f;  // one step of the interface's grid, kept clear at each side of the screen

// A toast is a plate under its label, so each keeps its own colour and only comes back to full alpha.
void FadeAway(engine::SceneObject& toast, float seconds) {
    for (const auto& graphic : toast.GetComponentsInChildren<engine::Graphic>()) {
        graphic->SetAlpha(1.f);
        engine::TweenAlpha(graphic, FADED_ALPHA, seconds / 2.f)
            .Delay(seconds / 2.f)
            .RealTime()
            .OnComplete(&toast, [&toast] { toast.SetActive(false); });
    }
}

}  // namespace

ENGINE_REGISTER(Zorvan3D_WarningPopup);

void Zorvan3D_WarningPopup::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _templateText, _templateCanvas, _amountInitTexts, _ease);
    fields.Need(_templateText, _templateCanvas);
}

void Zorvan3D_WarningPopup::Show(const std::string& message, engine::Vector3 posSpawn, float fontSize,
                                 engine::Vector2 offsetAnchorPos, float animDurations) {
    // The loading scenes have no registry, and a service's answer may come while one shows.
    const auto popups = Zorvan3D_PopupManager::Instance;
    const auto toasts = popups ? popups->ShowAndGetPopupComponent<Zorvan3D_WarningPopup>(true, true) : nullptr;
    if (toasts) toasts->ShowWarning(message, posSpawn, offsetAnchorPos, animDurations, fontSize);
}

void Zorvan3D_WarningPopup::RefuseForResources(engine::Vector3 posSpawn, float fontSize,
                                               engine::Vector2 offsetAnchorPos, float animDurations) {
    Zorvan3D_SoundManager::PlaySoundForNotEnoughResource();
    Show(NOT_ENOUGH_RESOURCES, posSpawn, fontSize, offsetAnchorPos, animDurations);
}

void Zorvan3D_WarningPopup::ShowWarning(const std::string& message, engine::Vector3 posSpawn,
                                        engine::Vector2 offsetAnchorPos, float animDurations, float fontSize) {
    const auto toast =
        Zorvan3D_ObjectPooling::GetObjectToSpawn(_templateText, mCanvasWarning, mListWarningTexts, _amountInitTexts);
    if (!toast) return;  // every toast is busy

    const auto label = toast->Object().GetComponentInChildren<engine::Text>();
    label->SetText(message);
    label->SetFontSize(fontSize);
    toast->SetSize(label->PreferredSize() + PLATE_PADDING);
    toast->Object().SetAsLastSibling();
    toast->Object().SetPosition(posSpawn);
    KeepOnScreen(*toast);

    engine::TweenAnchoredPosition(toast, toast->AnchoredPosition() + offsetAnchorPos, animDurations,
                                  engine::Snapping::On)
        .Ease(_ease)
        .RealTime();
    label->SetFontSize(FIRST_FONT_FRACTION * fontSize);
    engine::TweenFontSize(label, fontSize, GROW_SECONDS).RealTime();
    FadeAway(toast->Object(), animDurations);
}

engine::Vector2 Zorvan3D_WarningPopup::GetOffsetAnchorPositionDefault() {
    return {0.f, engine::Vector2(engine::CurrentDevice().ScreenSize()).y / DRIFTS_PER_SCREEN};
}

void Zorvan3D_WarningPopup::InitWarningTexts() {
    mCanvasWarning = engine::Instantiate(_templateCanvas);
    Zorvan3D_ObjectPooling::InitAschildOfParent(_templateText, mCanvasWarning, _amountInitTexts, mListWarningTexts);
}

// One that is wider than the screen is narrowed, and its label shrinks to fit. Neither touches the screen's edges.
void Zorvan3D_WarningPopup::KeepOnScreen(engine::RectTransform& toast) const {
    const float room = engine::RectTransform::Of(*mCanvasWarning).Size().x - 2.f * EDGE_MARGIN;
    const float scale = toast.Object().LocalScale().x;
    toast.SetLength(0, std::min(toast.Size().x, room / scale));

    const float reach = (room - toast.Size().x * scale) / 2.f;
    const engine::Vector2 at = toast.AnchoredPosition();
    toast.SetAnchoredPosition({engine::Clamp(at.x, -reach, reach), at.y});
}

}  // namespace Zorvan3D::inline UI
