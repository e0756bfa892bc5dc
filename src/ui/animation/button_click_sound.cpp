#include "ui/animation/button_click_sound.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ButtonClickSound);

void Zorvan3D_ButtonClickSound::OnCreate() {
    if (const auto button = GetComponent<engine::Button>())
        button->OnClick().Add(this, &Zorvan3D_ButtonClickSound::Play);
}

void Zorvan3D_ButtonClickSound::Play() const {
    if (const auto sounds = Zorvan3D_SoundManager::Instance) sounds->Play2DEffectSound(_audioClip);
}

}  // namespace Zorvan3D::inline UI
