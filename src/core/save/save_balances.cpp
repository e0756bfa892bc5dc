#include <cstdint>
#include <cstdlib>

#include "core/save/save_and_load_data_manager.h"
#include "core/save/stored_values.h"
#include "core/sound/sound_manager.h"
#include "engine/base/log.h"

namespace Zorvan3D::inline Manager {

namespace {

constexpr auto MEDAL_KEY = "medal_token";
constexpr auto ENERGY_KEY = "energy_resource";
constexpr auto EXPERIENCE_KEY = "user_exp";

// A sum beyond the range of the stored integer stops at its end, rather than wrapping a full balance into debt.
void ChangeBalance(const std::string& key, int amount, bool isIncrease) {
    const std::int64_t size = std::abs(std::int64_t{amount});
    Stored::SetProtected(key, engine::ToInt(Stored::Protected(key) + (isIncrease ? size : -size)));
}

void PlayGainSound(Currentcy currency) {
    Zorvan3D_SoundManager& sound = *Zorvan3D_SoundManager::Instance;
    sound.Play2DEffectSound(sound.SoundOfChangeOf(currency));
}

}  // namespace

std::string Zorvan3D_SaveAndLoadDataManager::GetKeyForCurrency(Currentcy currency) {
    switch (currency) {
        case Currentcy::Coin:
            return "coin_currentcy";
        case Currentcy::Ruby:
            return "ruby_currentcy";
        case Currentcy::PistolToken:
            return "pistol_token";
        case Currentcy::ShotgunToken:
            return "shotgun_token";
        case Currentcy::SMGToken:
            return "smg_token";
        case Currentcy::ARToken:
            return "ar_token";
        case Currentcy::SniperToken:
            return "sniper_token";
        case Currentcy::ExplosiveToken:
            return "explosive_token";
        case Currentcy::HeroToken:
            return "hero_token";
        case Currentcy::HeadGearToken:
            return "head_gear_token";
        case Currentcy::BodyGearToken:
            return "body_gear_token";
        case Currentcy::WristGearToken:
            return "wrist_gear_token";
        case Currentcy::GadgetGearToken:
            return "gadget_gear_token";
        case Currentcy::RealMonney:
        case Currentcy::None:
            break;
    }
    return "";
}

int Zorvan3D_SaveAndLoadDataManager::GetAmountCurrencies(Currentcy currency) const {
    return Stored::Protected(GetKeyForCurrency(currency));
}

void Zorvan3D_SaveAndLoadDataManager::SaveCurrency(Currentcy currency, int amount, bool isIncrease, int compareValue) {
    const std::string key = GetKeyForCurrency(currency);
    if (key.empty()) return;
    if (isIncrease) PlayGainSound(currency);
    if (compareValue != GetSecurityCompareValueInRuntimeFor_Currency()) return;
    // Every payer checks the balance first, so a charge beyond it is a payer's fault: it takes nothing rather than
    // leaving the player in debt.
    if (!isIncrease && std::abs(std::int64_t{amount}) > Stored::Protected(key)) {
        engine::LogError("A charge of {} {} exceeds the balance of {}", std::abs(std::int64_t{amount}), key,
                         Stored::Protected(key));
        return;
    }
    ChangeBalance(key, amount, isIncrease);
    OnChangeCurrency.Raise(isIncrease);
}

int Zorvan3D_SaveAndLoadDataManager::GetMedalToken() const {
    return Stored::Protected(MEDAL_KEY);
}

// The medal and energy events come after the write, not before it: their listener, the pass button of the home
// screen, redraws its tier and progress from the balance, and raised first it would show each win one step late.
void Zorvan3D_SaveAndLoadDataManager::UpdateMedalToken(int amount, bool isIncrease) {
    ChangeBalance(MEDAL_KEY, amount, isIncrease);
    OnChangeMedalToken.Raise();
}

void Zorvan3D_SaveAndLoadDataManager::RemoveMedalToken() {
    Stored::Erase(MEDAL_KEY);
}

int Zorvan3D_SaveAndLoadDataManager::GetAmountEnergeResource() const {
    return Stored::Protected(ENERGY_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateEnergyResource(int amount, bool isIncrease) {
    ChangeBalance(ENERGY_KEY, amount, isIncrease);
    OnChangeEnergyResource.Raise();
}

int Zorvan3D_SaveAndLoadDataManager::GetUserEXP() const {
    return Stored::Protected(EXPERIENCE_KEY);
}

void Zorvan3D_SaveAndLoadDataManager::UpdateUserEXP(int amount, bool isIncrease) {
    ChangeBalance(EXPERIENCE_KEY, amount, isIncrease);
}

}  // namespace Zorvan3D::inline Manager
