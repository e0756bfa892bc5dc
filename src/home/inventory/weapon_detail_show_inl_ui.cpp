/*
 * Fills a small weapon card from the values its caller passes, without reading the save. Total
 * level and rank are converted to the level and rank inside the current limit break stage, except
 * at full limit break, where the rank row is hidden.
 */
#include "home/inventory/weapon_detail_show_inl_ui.h"

#include "core/utils/weapon_progression.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/inventory/weapon_ranking_ui.h"

namespace Zorvan3D::inline UI {

ENGINE_REGISTER(Zorvan3D_WeaponDetailShowInlUI);

void Zorvan3D_WeaponDetailShowInlUI::Describe(engine::Fields& fields) {
    ENGINE_FIELDS(fields, _weaponFrameImage, _weaponIconImage, _processUpgrade, _totalCPText, _processUpgradeText,
                  _starRanking, _rankRanking);
    fields.Need(_weaponFrameImage, _weaponIconImage, _processUpgrade, _totalCPText, _processUpgradeText, _starRanking,
                _rankRanking);
}

void Zorvan3D_WeaponDetailShowInlUI::Setup(engine::Ref<engine::Sprite> frameSprite,
                                           engine::Ref<engine::Sprite> weaponSprite, const std::string& totalCPShowInUI,
                                           int currentLevel, int currentRaning, int currentLimitBreak,
                                           int maximumLimitBreak) {
    _weaponFrameImage->SetSprite(frameSprite);
    _weaponIconImage->SetSprite(weaponSprite);
    _totalCPText->SetText(totalCPShowInUI);
    const bool isFullyBroken = currentLimitBreak == maximumLimitBreak;
    _starRanking->Setup(maximumLimitBreak, currentLimitBreak);
    if (isFullyBroken) {
        // With an amount of zero, every frame of the row is hidden.
        _rankRanking->Setup(0, 0);
    } else {
        // The row has one place for each limit break level, so limit break 3 shows three places,
        // filled up to the rank within that stage.
        _rankRanking->Setup(currentLimitBreak, Zorvan3D_GameUtils::GetRankingLevelForCurrentLimitBreakLevel(
                                                   currentRaning, currentLimitBreak));
    }
    auto stage = Zorvan3D_GameUtils::SetUpgradeLevelForCurrentLimitBreakLevel(currentLevel, currentLimitBreak);
    // Both figures become the stage maximum less 10, so a stage maximum of 60 reads 50/50 and the
    // bar is full.
    if (isFullyBroken) stage.level = stage.maxLevel = stage.maxLevel - 10;
    _processUpgradeText->SetText(engine::Format("{}/{}", stage.level, stage.maxLevel));
    // Guards the division; with a maximum of zero or less the bar keeps its fill.
    if (stage.maxLevel > 0) {
        _processUpgrade->SetFillAmount(static_cast<float>(stage.level) / static_cast<float>(stage.maxLevel));
    }
}

}  // namespace Zorvan3D::inline UI
