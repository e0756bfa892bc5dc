// A player who does anything, and the trouble that a device can make.

#include "core/flow/load_scene_manager.h"
#include "drive/command.h"
#include "drive/levels.h"
#include "drive/targets.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "ui/popups/quit_game_popup.h"

namespace Zorvan3D::inline Tools {

namespace {

constexpr int FINGER = 0;
constexpr int DRAG_STEPS = 6;
constexpr float LONGEST_HOLD = 1.5f;  // seconds
constexpr float LONGEST_WAIT = 0.6f;

// Its own random stream leaves the game's to the game.
class Monkey {
public:
    // Seeded from the run's seed, so the same seed gives the same choices. Each command makes a
    // new Monkey, so a second one in a script starts the stream over.
    explicit Monkey(Driver& driver) : mDriver(driver), mRandom(static_cast<std::uint64_t>(driver.Seed())) {}

    void Act() {
        // One draw picks the action: 35% tap a target, 15% tap anywhere, 25% drag, 7% press back
        // and 18% wait. An open quit popup overrides the draw and is closed.
        const float choice = mRandom.Value();
        // Any touch might land on the button that quits.
        if (engine::Find<Zorvan3D_QuitGamePopup>()) {
            Tap(ShownPoint(*engine::Find<Zorvan3D_QuitGamePopup>()->Object().FindChild("Panel/Close")));
        } else if (choice < 0.35f) {
            const std::vector<TapTarget> targets = TapTargets();
            Tap(targets.empty() ? Anywhere() : mRandom.Pick(targets).point);
        } else if (choice < 0.5f) {
            Tap(Anywhere());
        } else if (choice < 0.75f) {
            Drag();
        } else if (choice < 0.82f) {
            engine::Input::PressBack();
        } else {
            mDriver.Wait(mRandom.Range(0.f, LONGEST_WAIT));
        }
        // Gives the game a frame in which to see the release that ends a tap or a drag.
        mDriver.RunFrame();
    }

private:
    engine::Vector2 Anywhere() {
        const engine::Vector2 screen = mDriver.Device().ScreenSize();
        const float x = mRandom.Range(0.f, screen.x);
        return {x, mRandom.Range(0.f, screen.y)};
    }

    void Tap(std::optional<engine::Vector2> point) {
        if (!point) return;
        engine::Input::Press(FINGER, *point);
        // Without a frame between them, the press and the release would both fall before the next
        // one.
        mDriver.RunFrame();
        engine::Input::Release(FINGER);
    }

    void Drag() {
        const engine::Vector2 from = Anywhere();
        const engine::Vector2 to = Anywhere();
        engine::Input::Press(FINGER, from);
        for (int step = 1; step <= DRAG_STEPS; ++step) {
            mDriver.RunFrame();
            // Step 3 of 6 is halfway, and the last step lands exactly on the end point.
            engine::Input::Move(FINGER, engine::Lerp(from, to, static_cast<float>(step) / DRAG_STEPS));
        }
        // The product of two draws favours short holds: two draws of 0.5 give 0.375 seconds, and
        // the longest stays within LONGEST_HOLD.
        mDriver.Wait(mRandom.Value() * mRandom.Value() * LONGEST_HOLD);
        engine::Input::Release(FINGER);
    }

    Driver& mDriver;
    engine::RandomStream mRandom;
};

const Command MONKEY("monkey N", [](Driver& driver, const Words& words) {
    Monkey monkey(driver);
    for (int left = words.Int(0); left > 0; --left) monkey.Act();
});

// A monkey that spends its actions inside a level: whenever it finds itself at home, it starts the level again.
const Command MONKEY_IN("monkey-in normal|classic|bomb MAP LEVEL N", [](Driver& driver, const Words& words) {
    // Drops the last word, the count, and leaves the mode, map and level that StartLevel reads.
    const Words level = words.Without(0, 1);
    Monkey monkey(driver);
    for (int left = words.Int(3); left > 0; --left) {
        // Tested before each action, so the first one starts the level too. Starting it does not
        // use up an action.
        if (engine::ActiveSceneName() == Zorvan3D_LoadSceneManager::HOME_SCENE) StartLevel(driver, level);
        monkey.Act();
    }
});

// Taps whatever leads on, a second apart, as a player who only wants to get out would.
void GoHome(Driver& driver, const Words& words) {
    // The order is the priority: with both "Close" and "Pause" on screen, "Close" is tapped.
    constexpr std::string_view WAYS_OUT[] = {"Skip", "Claim", "Next", "Leave", "Back", "Close", "Pause"};
    // The number counts tries, each followed by a second's wait. The scene is tested before the
    // count, so arriving on the last try still succeeds.
    for (int left = words.Int(0); engine::ActiveSceneName() != Zorvan3D_LoadSceneManager::HOME_SCENE; --left) {
        if (left <= 0) engine::Fail("there is no way home from " + engine::ActiveSceneName());
        const std::vector<TapTarget> targets = TapTargets();
        const auto way = std::ranges::find_first_of(
            WAYS_OUT, targets, {}, {}, [](const TapTarget& target) { return std::string_view(target.object->Name()); });
        for (const TapTarget& target : targets) {
            // With no way out on screen nothing is tapped, and the try is spent on waiting, which
            // lets a load or an animation finish.
            if (way == std::end(WAYS_OUT) || target.object->Name() != *way) continue;
            engine::Input::Press(FINGER, target.point);
            engine::Input::Release(FINGER);
            break;
        }
        driver.Wait(1.f);
    }
}

const Command GO_HOME("go-home S", GoHome);

// Needs no boot, so a script can cut the network before the first scene comes up.
const Command NETWORK("network on|off", Boot::NotNeeded,
                      [](Driver& driver, const Words& words) { driver.Device().SetReachable(words.Text(0) == "on"); });

}  // namespace

}  // namespace Zorvan3D::inline Tools
