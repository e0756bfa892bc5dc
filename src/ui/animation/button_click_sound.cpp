#include "ui/animation/button_click_sound.h"

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "ui/widgets/event_trigger_extensions.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ButtonClickSound);

// A tile that takes its touches through an event trigger instead of a button clicks as well.
void Zorvan3D_ButtonClickSound::OnCreate() {
    if (const auto button = GetComponent<engine::Button>()) {
        button->OnClick().Add(this, &Zorvan3D_ButtonClickSound::Play);
        // A greyed button answers its tap as well: what it refuses is told by its owner, and by no other sound.
        button->OnRefusedClick().Add(this, &Zorvan3D_ButtonClickSound::Play);
    } else {
        Zorvan3D_EventTriggerExtensions::AddListener(GetComponent<engine::EventTrigger>(),
                                                     engine::PointerEventKind::Click, this,
                                                     &Zorvan3D_ButtonClickSound::Play);
    }
}

void Zorvan3D_ButtonClickSound::Play() const {
    Zorvan3D_SoundManager::Instance->Play2DEffectSound(_audioClip);
}

}  // namespace Zorvan3D::inline UI
