#include "ui/popups/base_popup.h"

#include "core/flow/backbutton_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_BasePopup);

void Zorvan3D_BasePopup::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _buttonClose);
    ENGINE_OPTIONAL_FIELDS(fields, _audioclipForShowPopup, _audioclipForClosePopup);
    // Left out, they are the popup sounds of the sound list; a null would read as silence, and silences nothing.
    fields.Need(_audioclipForShowPopup, _audioclipForClosePopup);
}

void Zorvan3D_BasePopup::PlayEnableUISound() {
    Play(_audioclipForShowPopup);
}

void Zorvan3D_BasePopup::OnClose() {
    Play(_audioclipForClosePopup);
    Object().SetActive(false);
}

void Zorvan3D_BasePopup::OnCreate() {
    if (_buttonClose) _buttonClose->OnClick().Add(this, &Zorvan3D_BasePopup::OnClose);
}

void Zorvan3D_BasePopup::OnEnable() {
    PlayEnableUISound();
    PushBackAction({this, &Zorvan3D_BasePopup::OnClose});
}

void Zorvan3D_BasePopup::OnDisable() {
    if (Zorvan3D_BackbuttonManager::Instance) Zorvan3D_BackbuttonManager::DropActionsOf(*this);
}

// A scene without a back key, or a run without sounds, still opens and closes its popups: without an entry, silently.
void Zorvan3D_BasePopup::PushBackAction(engine::Callback<> action) {
    if (const auto backKey = Zorvan3D_BackbuttonManager::Instance)
        backKey->PushAction({Class().name, std::move(action)});
}

void Zorvan3D_BasePopup::Play(const Zorvan3D_AudioClipData& sound) const {
    if (const auto sounds = Zorvan3D_SoundManager::Instance) sounds->Play2DEffectSound(sound, Object().Position());
}

}  // namespace Zorvan3D::inline UI
