#pragma once

#include "core/game_consts.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Zorvan3D {

// A marker at the edge of the screen for something out of sight, which fades in as that moves further out. The effect
// manager makes it, and its owner points it in every frame, and deactivates it when there is nothing left to mark.
class NavigatorSymbol : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Hides the marker while that point of the world is in view, and tells whether it shows.
    bool PointAt(engine::Vector3 position);

protected:
    // `outwards` runs from the centre of the screen to what is marked, in pixels.
    virtual void Face(engine::Vector2 outwards) = 0;
    virtual void SetOpacity(float alpha);

    engine::Ref<engine::Image> _imgNavigatorSymbol;
};

// An arrow towards an enemy: grey until it has seen the hero, then red, with a sign while it attacks.
class Zorvan3D_NavigatorSymbolWhenEnemyOutsideCameraView : public NavigatorSymbol {
public:
    void Describe(engine::Fields& fields) override;

    void PointAt(engine::Vector3 position, NavigatorSymbolKindForEnemy kind);

private:
    void Face(engine::Vector2 outwards) override;
    void SetOpacity(float alpha) override;

    engine::Ref<engine::Image> _imgForAttackingSymbol;
    engine::Ref<engine::Sprite> _spriteNavigatorRed;
    engine::Ref<engine::Sprite> _spriteNavigatorGray;
};

// An upright badge for a chest or a weapon on trial, which hangs inwards from the edge.
class Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView : public NavigatorSymbol {
private:
    void Face(engine::Vector2 outwards) override;
};

// The badge of the bomb.
class Zorvan3D_NavigatorSymbolWhenNuclearBombOutsideCameraView
    : public Zorvan3D_NavigatorSymbolWhenItemOutsideCameraView {};

}  // namespace Zorvan3D
