// Bringing up a popup, a toast or a fly-in without playing up to it, to look at it.

#include "drive/command.h"
#include "engine/platform/device.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "ui/popups/claim_currencies_effect_popup.h"
#include "ui/popups/warning_popup.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr float CLAIM_SECONDS = 2.f;

// Takes the first match by the object's own name or by its class name. Inactive popups are
// searched too, since a closed one could not be opened otherwise.
Zorvan3D_BasePopup& PopupNamed(const std::string& name) {
    for (const auto& popup : engine::FindAll<Zorvan3D_BasePopup>(engine::Inactive::Include)) {
        if (popup->Object().Name() == name || popup->Class().name == name) return *popup;
    }
    engine::Fail("the scene has no such popup");
}

// Scripts count from the top left, as a shot does.
engine::Vector3 PointAt(const Words& words, int index) {
    // The engine's y grows upwards: on a screen 1920 pixels high, a script's y of 100 becomes
    // 1820.
    return {words.Number(index), engine::Vector2(engine::CurrentDevice().ScreenSize()).y - words.Number(index + 1),
            0.f};
}

const Command OPEN("open POPUP",
                   [](Driver&, const Words& words) { PopupNamed(words.Text(0)).Object().SetActive(true); });

// Goes through the popup's own OnClose, not SetActive(false), so that whatever the class does on
// closing happens as well.
const Command CLOSE("close POPUP", [](Driver&, const Words& words) { PopupNamed(words.Text(0)).OnClose(); });

const Command TOAST("toast TEXT FONT_SIZE X Y", [](Driver&, const Words& words) {
    // The script gives the size before the position, and Show takes them the other way round.
    Zorvan3D_WarningPopup::Show(words.Text(0), PointAt(words, 2), words.Number(1));
});

const Command FLY_COINS("fly-coins X Y", [](Driver&, const Words& words) {
    const auto claims = engine::Find<Zorvan3D_ClaimCurrenciesEffectPopup>(engine::Inactive::Include);
    if (!claims) engine::Fail("the scene has no fly-ins");
    // Find may return an inactive popup, so it is switched on before the effect starts.
    claims->Object().SetActive(true);
    claims->ShowClaimCurrencyEffect(Currentcy::Coin, PointAt(words, 0),
                                    claims->GetPositionOfCurrencyBar(Currentcy::Coin), CLAIM_SECONDS);
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
