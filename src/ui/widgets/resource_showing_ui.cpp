/*
 * Writes a cost's amount and icon through three overloads that build on each other: the one with a
 * balance decides whether it is enough, the one with a flag picks the colour, and the shortest
 * sets text and sprite.
 */
#include "ui/widgets/resource_showing_ui.h"

#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_ResourceShowingUI);

void Zorvan3D_ResourceShowingUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _textAmount, _resourceIcon, _colorForEnoughResource, _colorForNotEnoughResource);
    fields.Need(_textAmount, _resourceIcon);
}

void Zorvan3D_ResourceShowingUI::Setup(int amount, engine::Ref<engine::Sprite> resourceSprite) {
    _textAmount->SetText(std::to_string(amount));
    _resourceIcon->SetSprite(resourceSprite);
}

void Zorvan3D_ResourceShowingUI::Setup(int amount, engine::Ref<engine::Sprite> resourceSprite, bool isEnoughResource) {
    Setup(amount, resourceSprite);
    _textAmount->SetColor(isEnoughResource ? _colorForEnoughResource : _colorForNotEnoughResource);
}

void Zorvan3D_ResourceShowingUI::Setup(int amount, int owningAmount, engine::Ref<engine::Sprite> resourceSprite) {
    // A balance equal to the price is enough.
    Setup(amount, resourceSprite, owningAmount >= amount);
    // This has to follow the inner Setup, which writes the bare amount to the same label.
    _textAmount->SetText(engine::Format("{}/{}", amount, owningAmount));
}

}  // namespace Zorvan3D::inline UI
