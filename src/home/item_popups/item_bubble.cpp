#include "home/item_popups/item_bubble.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/utils/widgets.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "home/inventory/inventory_ui.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_OUT_SECONDS = 0.1f;
constexpr float PULSE_BACK_SECONDS = 0.07f;
constexpr float LIFT_FRACTION = 0.6666667f;  // of the bubble's height
constexpr float LIFT_MARGIN = 1.15f;         // of the part that lies outside the list

}  // namespace

void Zorvan3D_ItemBubble::Describe(engine::Fields& fields) {
    Zorvan3D_BasePopup::Describe(fields);
    ENGINE_FIELDS(fields, _btnClickOnThisPopup, _layerMaskForUI, _rectTransformBoundAllElements);
    fields.Need(_btnClickOnThisPopup, _rectTransformBoundAllElements);
}

void Zorvan3D_ItemBubble::BeginSetup(std::vector<engine::Ref<engine::Button>> shownButtons) {
    mBeganTimeToActive = engine::Time::Now();
    mIsActing = false;
    for (const auto& button : mActionButtons) {
        SetShown(button, std::ranges::find(shownButtons, button) != shownButtons.end());
    }
    if (!mInventoryUI) mInventoryUI = engine::Find<Zorvan3D_InventoryUI>();
}

// The bubble must fit where the list shows, not merely on the screen: the tabs and the banner at the screen's foot
// would cover a bubble that the screen alone takes in. When it does not fit, the list rises by two thirds of the
// bubble, or by as much as it lies outside, whichever is more, so that one lift is enough.
void Zorvan3D_ItemBubble::FitOnScreen() {
    const engine::Rect visible = mInventoryUI->VisibleAreaOfList();
    auto& bubble = _rectTransformBoundAllElements->Object();
    // Just set up, the bubble is popping in from nothing, a point on the screen that the list always takes in: it is
    // measured as it stands once it has popped in.
    const engine::Vector3 popping = bubble.LocalScale();
    bubble.SetLocalScale(engine::Vector3(1.f));
    const std::array<engine::Vector3, 4> corners = _rectTransformBoundAllElements->WorldCorners();
    bubble.SetLocalScale(popping);
    float low = std::numeric_limits<float>::max();
    float high = std::numeric_limits<float>::lowest();
    bool fits = true;
    for (const engine::Vector3& corner : corners) {
        const engine::Vector2 point = engine::Canvas::ScreenPointOf(bubble, corner);
        fits = fits && visible.Contains(point);
        low = std::min(low, point.y);
        high = std::max(high, point.y);
    }
    if (fits) return;
    const float height = _rectTransformBoundAllElements->Size().y;
    const float outside = std::max({0.f, visible.Min().y - low, high - visible.Max().y});
    const float unitsPerPixel = high > low ? height / (high - low) : 0.f;
    mInventoryUI->ChangeListViewPosition_AxisY(std::max(height * LIFT_FRACTION, outside * unitsPerPixel * LIFT_MARGIN));
}

float Zorvan3D_ItemBubble::ReachBelowCard() const {
    const auto& bubble = _rectTransformBoundAllElements->Object();
    const float foot = engine::Canvas::ScreenPointOf(bubble, _rectTransformBoundAllElements->WorldCorners()[0]).y;
    return engine::Canvas::ScreenPointOf(Object(), Object().Position()).y - foot;
}

void Zorvan3D_ItemBubble::SetDetailUINeedToFollow(engine::Ref<engine::SceneObject> target) {
    mTfmOfDetailUINeedToFollow = target;
    FollowCard();
}

// Where the card shows on the screen, on the plane of the bubble's own canvas.
void Zorvan3D_ItemBubble::FollowCard() {
    if (!mTfmOfDetailUINeedToFollow) return;
    const engine::SceneObject& card = *mTfmOfDetailUINeedToFollow;
    const engine::Vector2 screenPoint = engine::Canvas::ScreenPointOf(card, card.Position());
    const engine::Ray ray = engine::Canvas::RayThrough(Object(), screenPoint);
    const engine::Vector3 normal = Object().Forward();
    const float along = engine::Dot(ray.direction, normal);
    if (along == 0.f) return;
    const float distance = engine::Dot(Object().Position() - ray.origin, normal) / along;
    Object().SetPosition(ray.origin + ray.direction * distance);
}

void Zorvan3D_ItemBubble::OnFrame() {
    FollowCard();
    if (engine::Time::Now() - mBeganTimeToActive > mExistsDurationsToCanDeactive) CheckForCancelThisPopup();
}

void Zorvan3D_ItemBubble::CheckForCancelThisPopup() {
    if (IgnoresOutsideTouches()) return;
    const auto touch = engine::Input::FirstTouch();
    if (!touch || touch->phase != engine::TouchPhase::Began || !engine::Camera::Main()) return;
    if (!engine::Collider2D::At(touch->position, _layerMaskForUI)) CloseThisPopup();
}

void Zorvan3D_ItemBubble::CloseThisPopup() {
    for (const auto& button : mActionButtons) {
        engine::CompleteTweens(&button->Object());
        button->Object().SetActive(false);
    }
    engine::CompleteTweens(&_btnClickOnThisPopup->Object());
    OnClose();
}

// A second tap during the pulse would act twice: equip one weapon into two slots, say.
void Zorvan3D_ItemBubble::PulseThen(engine::Ref<engine::Button> button, engine::Callback<> action) {
    if (mIsActing) return;
    mIsActing = true;
    const auto act = [this, action = std::move(action)] {
        mIsActing = false;
        action();
    };
    const engine::Ref<engine::SceneObject> target = &button->Object();
    engine::TweenScale(target, PULSE_SCALE, PULSE_OUT_SECONDS).OnComplete(this, [this, target, act] {
        engine::TweenScale(target, 1.f, PULSE_BACK_SECONDS).OnComplete(this, act);
    });
}

engine::Vector3 Zorvan3D_ItemBubble::FollowedPosition() const {
    return mTfmOfDetailUINeedToFollow ? mTfmOfDetailUINeedToFollow->Position() : engine::Vector3(0.f);
}

void Zorvan3D_ItemBubble::HideFollowedCard() const {
    SetShown(mTfmOfDetailUINeedToFollow, false);
}

}  // namespace Zorvan3D::inline UI
