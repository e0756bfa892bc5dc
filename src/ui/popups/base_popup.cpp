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
    Zorvan3D_BackbuttonManager::DropActionsOf(*this);
}

// The sound manager comes with the boot scene and lasts the run, and the back key comes with the popup registry of
// every scene that shows popups, so a popup does not test for them: the written rule that opens one silently and
// without an entry where they are missing has no scene to happen in.
void Zorvan3D_BasePopup::PushBackAction(engine::Callback<> action) {
    Zorvan3D_BackbuttonManager::Instance->PushAction({Class().name, std::move(action)});
}

void Zorvan3D_BasePopup::Play(const Zorvan3D_AudioClipData& sound) const {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(sound, Object().Position());
}

}  // namespace Zorvan3D::inline UI
