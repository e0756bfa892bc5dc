#pragma once

#include "core/game_consts.h"
#include "core/records/scene_info.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Image;
class ParticleSystem;
}  // namespace engine

namespace Zorvan3D {
class NavigatorSymbol;
}

namespace Zorvan3D::inline Entity {

class Zorvan3D_BaseHero;

// A chest in an area, which opens for a hero who stays beside it and throws out fixed loot. In the campaign it can be
// had once. In the chest tutorial it is what opens the gate.
class Zorvan3D_GameplayChest : public engine::Component {
public:
    // From the chest's solid box to the middle of the hero's body. Seen from the camera, a hero with his head over the
    // chest stands beside it, though his feet are well in front of its middle.
    static constexpr float OPENING_DISTANCE = 25.f;

    void Describe(engine::Fields& fields) override;
    void Check(const engine::Report& report) const override;

    bool IsOpenedChest() const { return mIsOpenedChest; }

private:
    struct GameplayChestToken {
        void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _kindOfCurrency, _amountCurrency); }

        Currentcy _kindOfCurrency = Currentcy::Coin;
        int _amountCurrency = 0;
    };

    struct GameplayChestWeapon {
        void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _kindOfWeapon, _starWeapon); }

        WeaponKind _kindOfWeapon = WeaponKind::Pistol;
        int _starWeapon = 1;
    };

    struct GameplayChestConfiguration {
        void Describe(engine::Fields& fields) { ENGINE_FIELDS(fields, _gameplayChestToken, _gameplayChestWeapon); }

        std::vector<GameplayChestToken> _gameplayChestToken;
        std::vector<GameplayChestWeapon> _gameplayChestWeapon;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    bool CheckDistanceToHero() const;
    void Open();
    void SpawnItem() const;
    void CheckToOpenGateOfWin();

    GameplayChestConfiguration _gameplayChestConfiguration;
    float _durationForOpenChest = 2.f;
    engine::Ref<engine::SceneObject> _processOpenChestTfm;  // holds the ring
    engine::Ref<engine::Image> _processOpenChest;
    engine::Ref<engine::ParticleSystem> _openChestFX;
    engine::Ref<engine::SceneObject> _chestFXTfm;  // until it opens
    engine::Ref<engine::SceneObject> _auraFXTfm;   // until the hero first comes near

    engine::Ref<Zorvan3D_BaseHero> mBaseHero;
    engine::Ref<engine::Collider> mSolid;  // none: the reach counts from its position
    engine::Ref<NavigatorSymbol> mNavigatorSymbolWhenOutsideCameraView;
    // Where in the campaign it stands, taken as the area starts: the gate moves the campaign on as the hero leaves,
    // and a hero who leaves by the skip stands on by the chest while the result shows.
    std::optional<Zorvan3D_SceneInfo> mCampaignPosition;
    float mProcessOpenChest = 0.f;  // seconds of the present stay
    bool mIsOpenedChest = false;
};

}  // namespace Zorvan3D::inline Entity
