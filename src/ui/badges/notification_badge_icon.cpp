/*
 * Fills a badge with its count and sprite, and reports whether the count is on view, so that a
 * caller can choose a fitting sprite.
 */
#include "ui/badges/notification_badge_icon.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_NotificationBadgeIcon);

void Zorvan3D_NotificationBadgeIcon::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textAmountNotifications, _imgIcon);
    fields.Need(_textAmountNotifications, _imgIcon);
}

void Zorvan3D_NotificationBadgeIcon::Setup(int amount, engine::Ref<engine::Sprite> icon) {
    // The text is written even when the label is inactive, where it stays unseen.
    _textAmountNotifications->SetText(std::to_string(amount));
    _imgIcon->SetSprite(icon);
}

bool Zorvan3D_NotificationBadgeIcon::IsShowAmountOfNotifications() const {
    return _textAmountNotifications && _textAmountNotifications->Object().IsActive();
}

}  // namespace Zorvan3D::inline UI
