/*
 * Runs the screens that stand over the game. Creation begins an Interruption and destruction ends
 * it; in between, `OnFrame` hands the withheld seconds to the `Advance` of the derived screen. The
 * buttons, the back key and the countdown all leave through `End`.
 */
#include "engine/online/stand_ins/service_screen.h"

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/interruption.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

ENGINE_REGISTER(AdvertCard);
ENGINE_REGISTER(PurchaseSheet);

Ref<SceneObject> ShowServiceTemplate(const std::string& name) {
    const Ref<SceneObject> copy = Instantiate(CurrentContent().LoadTemplate("online/" + name));
    copy->KeepAcrossScenes();
    return copy;
}

void ServiceScreen::Describe(Fields& fields) {
    ENGINE_FIELDS(fields, dismiss);
}

void ServiceScreen::OnCreate() {
    World::Get<Interruption>().Begin();
    dismiss->OnClick().Add(this, [this] { End(false); });
}

void ServiceScreen::OnFrame() {
    // Checked before time moves on, so the back key wins over a countdown that would run out in
    // the same frame.
    if (Input::WasBackWithheld()) return End(false);
    Advance(World::Get<Interruption>().WithheldSeconds());
}

void ServiceScreen::OnDestroy() {
    World::Get<Interruption>().End();
}

void ServiceScreen::End(bool isSeenThrough) {
    // Destruction may still be pending when a second click or key arrives; only the first reports.
    // `mEnded` must be set by then, as calling an empty `std::function` throws.
    if (Object().IsDoomed()) return;
    Object().Destroy();
    mEnded(isSeenThrough);
}

void AdvertCard::Describe(Fields& fields) {
    ServiceScreen::Describe(fields);
    ENGINE_FIELDS(fields, countdown, progress, rewardNote, rays);
}

void AdvertCard::Play(float seconds, bool isRewarded) {
    mLength = seconds;
    rewardNote->SetActive(isRewarded);
    // Shows the first state at once. A length of 0 ends the card inside this call.
    Advance(0.f);
}

void AdvertCard::Advance(float seconds) {
    constexpr float DEGREES_PER_SECOND = -24.f;
    mElapsed += seconds;
    // Past this line the count is at least 1: with 3.2 of 5 seconds gone it shows 2, and the bar
    // stands at 0.64.
    if (mElapsed >= mLength) return End(true);
    countdown->SetText(std::to_string(CeilToInt(mLength - mElapsed)));
    progress->SetFillAmount(mElapsed / mLength);
    rays->SetLocalEulerAngles({0.f, 0.f, mElapsed * DEGREES_PER_SECOND});
}

void PurchaseSheet::Describe(Fields& fields) {
    ServiceScreen::Describe(fields);
    ENGINE_FIELDS(fields, confirm, title, price, sheet);
}

void PurchaseSheet::OnCreate() {
    // Begins the Interruption that `OnDestroy` ends, and connects `dismiss`.
    ServiceScreen::OnCreate();
    confirm->OnClick().Add(this, [this] { End(true); });
}

void PurchaseSheet::Offer(const std::string& productTitle, const std::string& priceText) {
    title->SetText(productTitle);
    price->SetText(priceText);
    Advance(0.f);
}

void PurchaseSheet::Advance(float seconds) {
    constexpr float RISE_SECONDS = 0.15f;
    constexpr float RISE = 72.f;  // short, so that the buttons are on the screen from the start
    mElapsed += seconds;
    const float left = 1.f - Clamp01(mElapsed / RISE_SECONDS);
    // Slows down as it arrives: 72 below at the start, 18 below at 0.075 s, in place from 0.15 s
    // on.
    RectTransform::Of(*sheet).SetAnchoredPosition({0.f, -RISE * left * left});
}

}  // namespace engine
