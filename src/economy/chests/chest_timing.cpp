#include "economy/chests/chest_timing.h"

#include <algorithm>

#include "core/config/chests/chest_configuration.h"
#include "core/flow/tutorial_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "core/utils/economy.h"
#include "core/utils/texts.h"
#include "engine/base/scalar.h"
#include "engine/platform/device.h"
#include "engine/scene/world.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline UI {

namespace {

constexpr float SECONDS_PER_HOUR = 3600.f;

}  // namespace

int UnlockHoursOf(const Zorvan3D_ChestConfiguration& chest) {
    const int hours = chest.TimeWaitingOpenChest();
    return Zorvan3D_SaveAndLoadDataManager::Instance->IsPremiumUser() ? hours / 2 : hours;
}

float UnlockSecondsOf(const Zorvan3D_ChestConfiguration& chest) {
    return static_cast<float>(UnlockHoursOf(chest)) * SECONDS_PER_HOUR;
}

float LongestUnlockSecondsOf(const Zorvan3D_ChestConfiguration& chest) {
    return static_cast<float>(chest.TimeWaitingOpenChest()) * SECONDS_PER_HOUR;
}

float RemainingSecondsUntil(engine::DateTime utcEnd, float unlockSeconds) {
    const double seconds = (utcEnd - engine::CurrentDevice().UtcNow()).TotalSeconds();
    return engine::Clamp(static_cast<float>(seconds), 0.f, std::max(unlockSeconds, 0.f));
}

int PriceToOpenNow(float secondsLeft) {
    return Zorvan3D_GameUtils::CalculateGemMustPayForOpenImmediately(engine::ToInt(secondsLeft));
}

int ArenaWithin(const Zorvan3D_ChestConfiguration& chest, int arenaIndex) {
    const int last = static_cast<int>(chest.ArenaChestRewards().size()) - 1;
    return std::clamp(arenaIndex, 0, std::max(last, 0));
}

engine::Ref<engine::Sprite> FrameOfRarity(const std::vector<engine::Ref<engine::Sprite>>& frames, int stars) {
    if (stars < 1 || stars > static_cast<int>(frames.size())) return nullptr;
    return frames[stars - 1];
}

// The chest rules write their times in this form, which below an hour keeps two blanks between the minutes and the
// seconds ("05M  30S") where the countdown widgets of the offers, the pass and the events keep one ("05M 30S"); the
// tutorial chest's "3S" is the tutorial's own text. Above an hour all of them read alike ("02H 01M").
std::string ChestTimeText(float seconds) {
    return Zorvan3D_GameUtils::ConvertTextFormatForTime_Type_2(static_cast<double>(seconds), true);
}

bool IsHomeTutorialRunning() {
    return !Zorvan3D_TutorialManager::Instance->HasCompletedTutorial(TutorialKind::OpenChestAndEquipWeaponInHomeScreen);
}

}  // namespace Zorvan3D::inline UI
