#include "career/career.h"

#include "career/home_chores.h"
#include "core/flow/game_manager.h"
#include "core/flow/load_scene_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "drive/command.h"
#include "drive/levels.h"
#include "drive/targets.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "match/hero/base_hero.h"

namespace Zorvan3D::inline Tools {
namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;
using Scenes = Zorvan3D_LoadSceneManager;

constexpr float LONGEST_LEVEL_SECONDS = 900.f;
constexpr float LONGEST_LOAD_SECONDS = 30.f;
constexpr float RESULT_SECONDS = 20.f;
constexpr int LEVELS_PER_MAP = 4;
constexpr double SECONDS_PER_HOUR = 3600.0;
// A home screen that takes no step in so many rounds is stuck.
constexpr int MOST_IDLE_ROUNDS = 30;

constexpr Currentcy WEAPON_TOKENS[] = {Currentcy::PistolToken, Currentcy::ShotgunToken, Currentcy::SMGToken,
                                       Currentcy::ARToken,     Currentcy::SniperToken,  Currentcy::ExplosiveToken};

// What the drive's own query says: "win", "lose", "revive" or "none".
std::string Outcome(Driver& driver) {
    return std::get<std::string>(Query::Run(driver, Words("outcome")));
}

bool IsInLevel(Driver& driver) {
    return engine::Find<Zorvan3D_BaseHero>() != nullptr || Outcome(driver) != "none";
}

std::string HeroLevel() {
    const Save& save = *Save::Instance;
    return std::to_string(save.GetHeroUpgradeLevel(save.GetIDOfUsingHero()) + 1);
}

// Of the backpack in use, slot by slot: "12/5/-/-".
std::string WeaponLevels() {
    const Save& save = *Save::Instance;
    std::vector<std::string> levels;
    for (const auto slot : engine::ValuesOf<WeaponBackpackSlot>()) {
        const std::string id = save.GetIDOfUsingWeaponForBackpackSlot(slot, save.GetIndexOfUsingBackpack());
        levels.push_back(id.empty() ? "-" : std::to_string(save.GetWeaponUpgradeLevel(id)));
    }
    return engine::Join(levels, "/");
}

int WeaponTokens() {
    int tokens = 0;
    for (const Currentcy kind : WEAPON_TOKENS) tokens += Save::Instance->GetAmountCurrencies(kind);
    return tokens;
}

// Into the log, since the rows are read by scripts: what the campaign left of each kind's tokens.
void LogWeaponTokensLeft() {
    std::vector<std::string> kinds;
    for (const Currentcy kind : WEAPON_TOKENS)
        kinds.push_back(engine::Format("{}={}", engine::ToString(kind), Save::Instance->GetAmountCurrencies(kind)));
    engine::LogInfo("weapon tokens left: {}", engine::Join(kinds, " "));
}

int LevelCount() {
    const Save& save = *Save::Instance;
    return save.GetCurrentMapIndex() * LEVELS_PER_MAP + save.GetCurrentLevelIndex();
}

[[noreturn]] void FailAtHome() {
    std::vector<std::string> targets;
    for (const auto& [object, point] : TapTargets()) targets.push_back(object->Path());
    engine::Fail("the home screen offers no way on; it offers only:\n" + engine::Join(targets, "\n"));
}

}  // namespace

Career::Career(Driver& driver, float hours)
    : mHand(driver), mHours(static_cast<double>(hours)), mStart(driver.Device().UtcNow()) {}

void Career::Run() {
    mHand.Game().Boot();
    mHand.Books().Open();
    Print("play\tlevel\tattempt\toutcome\tseconds\thealth\tpower\tspent\thero\tweapons\tcoins\trubies\ttokens\thours");
    int idleRounds = 0;
    while (!IsFinished() && HoursPassed() < mHours && mPlays < MOST_LEVEL_PLAYS) {
        // A copy, since playing changes the scene that the name refers to.
        const std::string scene = engine::ActiveSceneName();  // NOLINT(performance-unnecessary-copy-initialization)
        if (IsInLevel(mHand.Game())) {
            PlayLevel();
            idleRounds = 0;
        } else if (scene == Scenes::HOME_SCENE) {
            Play();
            if (++idleRounds > MOST_IDLE_ROUNDS) FailAtHome();
        } else {
            mHand.Wait(0.5f);
        }
    }
    PrintVerdict();
    LogWeaponTokensLeft();
    Print(mHand.Books().Line());
    mHand.Books().Close();
}

// The last line says how far the career went.
void Career::PrintVerdict() {
    if (IsFinished()) {
        Print(engine::Format("finished in {} plays and {:.1f} hours", mPlays, HoursPassed()));
    } else {
        const int level = LevelCount();
        Print(engine::Format("unfinished at {}-{} after {} plays and {:.1f} hours", level / LEVELS_PER_MAP,
                             level % LEVELS_PER_MAP, mPlays, HoursPassed()));
    }
}

bool Career::IsFinished() const {
    return Save::Instance && Save::Instance->GetCurrentMapIndex() >= MAP_COUNT;
}

double Career::HoursPassed() {
    return (mHand.Game().Device().UtcNow() - mStart).TotalSeconds() / SECONDS_PER_HOUR;
}

// Everything that the home screen offers, then the day's event after a win, and the next level; a lost one is
// replayed once the chest that counts down has opened.
void Career::Play() {
    using namespace HomeChores;
    while (AnswerPopups(mHand)) {
    }
    TendChests(mHand);
    ClaimDailyGift(mHand);
    ClaimElitePass(mHand);
    TendHeroes(mHand);
    Shop(mHand);
    TendInventory(mHand);
    CollectEvent(mHand);
    while (AnswerPopups(mHand)) {
    }
    if (const std::string power = CombatPower(mHand); !power.empty()) mPower = power;
    mSpent += mHand.TakeSpent();
    if (std::exchange(mMayPlayEvent, false) && StartEvent(mHand)) return;
    const double hoursLeft = mHours - HoursPassed();
    if (mAttempt > 0 && !mHasRested) {
        mHasRested = true;
        if (WaitForChest(mHand, hoursLeft)) return;
        // A lost level pays no chest: with none to wait for, a free player grows on what the next day gives.
        if (mAttempt > 1 && ComeBackTomorrow(mHand, hoursLeft)) {
            mMayPlayEvent = true;
            return;
        }
    }
    mHand.Tap("Tabs/Battle");
    mHand.Tap("Play", 0.f);
}

void Career::PlayLevel() {
    const int level = LevelCount();
    const bool isTutorial = engine::ActiveSceneName().starts_with("Tutorial");
    const float start = engine::Time::RealNow();
    Driver& game = mHand.Game();
    const auto isOver = [&] { return Outcome(game) == "win" || Outcome(game) == "lose"; };
    if (!PlayUntil(game, LONGEST_LEVEL_SECONDS, isOver)) {
        engine::Fail("still playing " + engine::ActiveSceneName());
    }
    const bool isWin = Outcome(game) == "win";
    const auto hero = engine::Find<Zorvan3D_BaseHero>();
    const std::string health = hero ? std::to_string(hero->CurrentHealth()) : "0";
    if (Zorvan3D_GameManager::Instance->PlayingGameMode() != GameMode::NormalMap) {
        ++mEventPlays;
        PrintEventRow(isWin ? "win" : "lose", engine::Time::RealNow() - start, health);
        mSpent = 0;
    } else if (!isTutorial) {
        ++mPlays;
        mMayPlayEvent = isWin;
        mAttempt = level == mLastLevel ? mAttempt + 1 : 1;
        mLastLevel = level;
        PrintRow(isWin ? "win" : "lose", engine::Time::RealNow() - start, health);
        mSpent = 0;
        if (isWin) mAttempt = 0;
        mHasRested = false;
    }
    LeaveResult(isWin);
}

// A revive is let run out; the result's Claim, or after a defeat its Next, leads home.
void Career::LeaveResult(bool isWin) {
    Driver& game = mHand.Game();
    const bool isHome = game.WaitUntil(RESULT_SECONDS, [&] {
        if (engine::ActiveSceneName() == Scenes::HOME_SCENE && !IsInLevel(game)) return true;
        mHand.Tap(isWin ? "Claim" : "Next", 0.2f) || mHand.Tap("Claim", 0.2f);
        return false;
    });
    if (!isHome && engine::ActiveSceneName() != Scenes::CHEST_TUTORIAL_SCENE) {
        engine::Fail("the result popup does not lead home from " + engine::ActiveSceneName());
    }
    game.WaitUntil(LONGEST_LOAD_SECONDS, [] { return engine::ActiveSceneName() == Scenes::HOME_SCENE; });
}

// An event's level is no step of the campaign: its row tells its mode and level, and counts apart.
void Career::PrintEventRow(const std::string& outcome, float seconds, const std::string& health) {
    const bool isClassic = Zorvan3D_GameManager::Instance->PlayingGameMode() == GameMode::ClassicMode;
    const auto& position = Zorvan3D_GameManager::Instance->GetCurrenSceneInfoBasedOnCurrentGameMode();
    Print(engine::Format("e{}\t{} {}-{}\t\t{}", mEventPlays, isClassic ? "classic" : "bomb", position.MapIndex(),
                         position.LevelIndex(), Standing(outcome, seconds, health)));
}

void Career::PrintRow(const std::string& outcome, float seconds, const std::string& health) {
    Print(engine::Format("{}\t{}-{}\t{}\t{}", mPlays, mLastLevel / LEVELS_PER_MAP, mLastLevel % LEVELS_PER_MAP,
                         mAttempt, Standing(outcome, seconds, health)));
}

// The columns that every row shares: how the level went, and what the player had then.
std::string Career::Standing(const std::string& outcome, float seconds, const std::string& health) {
    const Save& save = *Save::Instance;
    return engine::Format("{}\t{:.0f}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{:.1f}", outcome, seconds, health, mPower,
                          mSpent, HeroLevel(), WeaponLevels(), save.GetAmountCurrencies(Currentcy::Coin),
                          save.GetAmountCurrencies(Currentcy::Ruby), WeaponTokens(), HoursPassed());
}

namespace {

const Command CAREER("career HOURS",
                     [](Driver& driver, const Words& words) { Career(driver, words.Seconds(0)).Run(); });

}  // namespace

}  // namespace Zorvan3D::inline Tools
