#pragma once

#include <array>
#include <vector>

#include "core/records/currency_info.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Zorvan3D::inline UI {

// One total of the salvage panel: a currency's icon and amount, hidden while there is none.
class Zorvan3D_SalvageResourceUI : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Setup(engine::Ref<engine::Sprite> iconSprite, int amount, Zorvan3D::Currentcy currentcySalvage);
    Zorvan3D::Currentcy Currentcy() const { return mSalvageCurrency; }

private:
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Text> _amountSalvageResourceText;

    Zorvan3D::Currentcy mSalvageCurrency = Zorvan3D::Currentcy::None;
};

// Adds up what the selected weapons return, in coins, rubies and the six weapon tokens, and pays it out.
class Zorvan3D_SalvageResourceContainerUI : public engine::Component {
public:
    static constexpr std::array<Currentcy, 8> SALVAGED_CURRENCIES{
        Currentcy::Coin,     Currentcy::Ruby,    Currentcy::PistolToken, Currentcy::ShotgunToken,
        Currentcy::SMGToken, Currentcy::ARToken, Currentcy::SniperToken, Currentcy::ExplosiveToken};

    void Describe(engine::Fields& fields) override;

    void Setup(const CurrencyBag& storeSalvageResource, bool isIncrease);
    void UpdateSalvageUI();
    // Credits every total, a zero one too, and clears them.
    void Salvage();
    void ClearSalvageResource();

    int TotalOf(Zorvan3D::Currentcy currency) const { return mStoredSalvageResource.Get(currency); }

private:
    void OnCreate() override { UpdateSalvageUI(); }
    void StartTotals();

    std::vector<engine::Ref<Zorvan3D_SalvageResourceUI>> _listSalvageResourceUI;
    std::vector<engine::Ref<engine::Sprite>> _currencyIconSprites;  // by the currency's number

    CurrencyBag mStoredSalvageResource;
    engine::OrderedMap<Zorvan3D::Currentcy, engine::Ref<Zorvan3D_SalvageResourceUI>> mSalvageResourceUI;
};

}  // namespace Zorvan3D::inline UI
