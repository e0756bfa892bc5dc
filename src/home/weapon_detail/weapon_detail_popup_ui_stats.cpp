/*
 * Works out the stat numbers of the selected weapon and fills the popup's stat rows with them.
 * SetupStats takes the raw numbers of the current and next level, multiplies in the immediate
 * bonus of each star slot, then lets RowsFor choose the type-dependent rows. Bonuses touch only
 * the local ShownStats, so the stored attributes stay raw and a repeated call does not compound
 * them. The level, rank and limit break members must already be up to date when it runs.
 */
#include "core/utils/fire_rate.h"
#include "core/utils/managers.h"
#include "home/weapon_detail/attribute_static_weapon_ui.h"
#include "home/weapon_detail/weapon_detail_popup_ui.h"
#include "ui/widgets/show.h"

namespace Zorvan3D::inline UI {

namespace {

// The numbers that the stat rows show, with the weapon's immediate ability bonuses applied.
struct ShownStats {
    int damage = 0;
    // The damage at the next level, kept only for the gain shown beside the current damage.
    int nextDamage = 0;
    int damageOverTime = 0;
    int ammo = 0;
    int bullets = 0;
    int fireRate = 0;  // shots a minute
    float range = 0.f;
    float cooldown = 0.f;
    float critDamage = 0.f;
    float critChance = 0.f;  // a percentage
    float accuracy = 0.f;
    float aimTime = 0.f;
    float explosionRadius = 0.f;
};

// Only damage is taken from the next level; all the other rows describe the current one. The crit
// chance turns from a fraction into a percentage here, so 0.25 becomes 25.
ShownStats BaseStats(const Zorvan3D_WeaponAttributes& now, const Zorvan3D_WeaponAttributes& next) {
    return {
        .damage = now.mDamage,
        .nextDamage = next.mDamage,
        .damageOverTime = now.mDamageOverTime,
        .ammo = now.mAMMO,
        .bullets = now.mMultiBulletsInAShot,
        .fireRate = Zorvan3D_GameUtils::GetFireRate(static_cast<float>(now.mMultiShotsInAWave),
                                                    now.mWaitDurationsForNextShotWave, now.mWaitDurationsForNextShot),
        .range = now.mAttackRange,
        .cooldown = now.mCooldown,
        .critDamage = now.mCritDamage,
        .critChance = now.mCritChange * 100.f,
        .accuracy = now.mAccuracy,
        .aimTime = now.mAIMDurations,
        .explosionRadius = now.mExplosionRadius,
    };
}

int Scaled(int value, float factor) {
    return engine::ToInt(static_cast<float>(value) * factor);
}

// Multiplies one bonus into the stat it concerns. Repeated bonuses on one stat compound: factors
// 1.5 and 1.2 take a damage of 100 to 150 and then 180, not to 170.
void Apply(ShownStats& stats, AbilityType type, float factor) {
    switch (type) {
        case AbilityType::Damage:
            // Both levels take the same factor, or the gain shown would compare a boosted number
            // with a raw one.
            stats.damage = Scaled(stats.damage, factor);
            stats.nextDamage = Scaled(stats.nextDamage, factor);
            break;
        case AbilityType::CritChange:
            // The factor scales the percentage and is not added to it: 20 with a factor of 1.5
            // gives 30.
            stats.critChance *= factor;
            break;
        case AbilityType::CritDamage:
            stats.critDamage *= factor;
            break;
        case AbilityType::Accuracy:
            // Made whole after each bonus like the integer stats, though it is held as a float.
            stats.accuracy = static_cast<float>(engine::ToInt(stats.accuracy * factor));
            break;
        case AbilityType::AMMO:
            stats.ammo = Scaled(stats.ammo, factor);
            break;
        case AbilityType::FireRate:
            stats.fireRate = Scaled(stats.fireRate, factor);
            break;
        case AbilityType::AttackRange:
            stats.range *= factor;
            break;
        case AbilityType::CooldownForReloadAMMO:
            // A factor above 1 lengthens the cooldown, so a bonus that shortens it needs a
            // negative value: -0.2 gives 0.8, and 2 s becomes 1.6 s.
            stats.cooldown *= factor;
            break;
        default:
            break;
    }
}

// The type-dependent rows: which of them a weapon shows.
struct ShownRows {
    bool aimTime = false;
    bool fireRate = false;
    bool bullets = false;
    bool damageOverTime = false;
    bool accuracy = false;
    bool explosionRadius = false;
};

// The first match wins, so the order matters: a weapon with an aim time shows that row even if it
// also has an explosion radius. One bullet a shot gives fire rate and accuracy, two or more give
// fire rate and bullets.
ShownRows RowsFor(const ShownStats& stats) {
    if (stats.aimTime > 0.f) return {.aimTime = true, .fireRate = true};
    if (stats.explosionRadius > 0.f) return {.damageOverTime = true, .explosionRadius = true};
    if (stats.bullets < 2) return {.fireRate = true, .accuracy = true};
    return {.fireRate = true, .bullets = true};
}

using Row = engine::Ref<Zorvan3D_AttributeStaticWeaponUI>;

// A hidden row is not given a value. The type of the value is passed on unchanged, so a caller
// that wants a whole number converts it first.
void SetRow(const Row& row, bool isShown, auto value, const std::string& symbol = "", bool isSymbolAfter = true) {
    SetShown(row, isShown);
    if (isShown) row->SetupValueAttribute(value, symbol, isSymbolAfter, false);
}

}  // namespace

void Zorvan3D_WeaponDetailPopupUI::SetupStats(int stars) {
    const auto save = Zorvan3D_SaveAndLoadDataManager::Instance;
    // The check below relies on the order of AbilityType: the kinds that change a shown stat must
    // not come after this one.
    constexpr int LAST_STAT_BONUS = static_cast<int>(AbilityType::CooldownForReloadAMMO);
    const Zorvan3D_WeaponAttributes none;
    // A missing level is read as default attributes, so the rows can still be filled.
    ShownStats stats = BaseStats(mCurrentWeaponLevel.value_or(none), mNextWeaponLevel.value_or(none));
    for (int order = 0; order < stars; ++order) {
        const auto bonusID = save->TryToGetAbilityBonusIDOfWeapon(order, mIdGunSelected);
        const auto rarity = bonusID ? save->TryToGetRarityOfWeaponAbilityBonus(*bonusID, mIdGunSelected) : std::nullopt;
        // An empty slot, or a bonus with no stored rarity, is skipped and the later slots still
        // count.
        if (!rarity) continue;
        const AbilityBonus& bonus = Zorvan3D_WeaponManager::Instance->GetAbilityBonusForWeapon(*bonusID);
        if (bonus.ConditionToAffectForAbility() != ConditionToAffectForAbility::AffectImmediate ||
            static_cast<int>(bonus.AbilityType()) > LAST_STAT_BONUS) {
            continue;
        }
        const AbilityValue& value = bonus.GetAbilityValueInfo(*rarity);
        // Rank and limit break each add their share to the base bonus: 0.1 base, 0.05 a rank at
        // rank 2 and 0.1 a limit break at 1 give 1 + 0.1 + 0.1 + 0.1 = 1.3.
        const float factor = 1.f + value.BaseValue() + value.RankupValue() * static_cast<float>(mCurrentRankUp) +
                             value.LimitBreakValue() * static_cast<float>(mCurrentLimitBreak);
        Apply(stats, bonus.AbilityType(), factor);
    }

    if (mCurrentWeaponLevel) {
        _damageAttributeUI->SetupValueAttribute(stats.damage, "", true, mIsAlreadyUpgrade);
        if (mNextWeaponLevel) {
            // The gain is taken after the bonuses: 100 now and 110 next with a factor of 1.5 show
            // 150 and +15.
            _damageAttributeUI->SetupUpgradeValue(stats.nextDamage - stats.damage, "+", false, mIsAlreadyUpgrade);
        }
    }
    // No bonus changes the aim time, explosion radius or bullets, so bonuses cannot alter which
    // rows appear.
    const ShownRows rows = RowsFor(stats);
    SetRow(_aimTimeUI, rows.aimTime, engine::ToInt(stats.aimTime), " s");
    SetRow(_fireRateAttributeUI, rows.fireRate, stats.fireRate);
    SetRow(_bulletAttributeUI, rows.bullets, stats.bullets);
    SetRow(_damageOverTimeUI, rows.damageOverTime, stats.damageOverTime);
    SetRow(_accuracyUI, rows.accuracy, engine::ToInt(stats.accuracy));
    SetRow(_explosionRadiusAttributeUI, rows.explosionRadius, stats.explosionRadius);
    SetRow(_rangeAttributeUI, true, stats.range, " m");
    SetRow(_critChanceAttributeUI, true, stats.critChance, "%");
    SetRow(_critDamageAttributeUI, true, stats.critDamage, "x", false);
    SetRow(_ammoAttributeUI, true, stats.ammo);
    SetRow(_cooldownAttributeUI, true, stats.cooldown, " s");
}

}  // namespace Zorvan3D::inline UI
