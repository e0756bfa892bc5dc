#pragma once

#include "core/sound/audio_clip_data.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}  // namespace engine

namespace Zorvan3D::inline UI {

// The base of every popup, which shows while its own object is active. It has a close button, a sound each way, and an
// entry on the back key's stack for exactly as long as it shows. A subclass that overrides `Describe`, `OnDisable` or
// `OnClose` calls the base's; it leaves out the base's `OnEnable` to open silently and without an entry.
class Zorvan3D_BasePopup : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    bool IsShowing() const { return Object().IsActive(); }

    void PlayEnableUISound();
    virtual void OnClose();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // What the back key does while this popup is on top. The popup must be the action's owner.
    void PushBackAction(engine::Callback<> action);

    engine::Ref<engine::Button> _buttonClose;

private:
    void Play(const Zorvan3D_AudioClipData& sound) const;

    Zorvan3D_AudioClipData _audioclipForShowPopup{"UI_popup_in"};
    Zorvan3D_AudioClipData _audioclipForClosePopup{"UI_popup_out"};
};

}  // namespace Zorvan3D::inline UI
