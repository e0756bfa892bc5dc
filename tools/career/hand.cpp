/*
 * Turns the names of targets into touches, and reads back what the screen says. A named target is
 * looked up afresh on each call, so no object found is kept between frames. Both taps end in
 * TapAt, which compares the save's balances before and after and adds what was lost to the running
 * total of spending. Scrolling drags the same finger over several frames, and ComeBack relaunches
 * the game once the date has changed.
 */
#include "career/hand.h"

#include "core/flow/load_scene_manager.h"
#include "core/save/save_and_load_data_manager.h"
#include "drive/targets.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline Tools {
namespace {

using Save = Zorvan3D_SaveAndLoadDataManager;

constexpr int FINGER = 0;
constexpr int DRAG_STEPS = 5;
constexpr float TO_THE_TOP_PIXELS = 4000.f;
constexpr float SCROLL_PIXELS = 320.f;  // two rows of cards
constexpr int MOST_SCROLLS = 15;
constexpr float LONGEST_LAUNCH_SECONDS = 30.f;
constexpr float SETTLE_AFTER_LAUNCH_SECONDS = 2.f;  // for what the home screen opens by itself

Objects Named(const std::string& target) {
    return FindTargets(Words(target));
}

// Several objects may match a name: those without a touch point are passed over, not taken as a
// failure.
std::optional<engine::Vector2> ReachablePoint(const std::string& target) {
    for (const auto& object : Named(target)) {
        if (const auto point = TouchPoint(*object)) return point;
    }
    return std::nullopt;
}

using Balances = std::vector<int>;

constexpr int COINS_PER_RUBY = 20;
constexpr int COINS_PER_TOKEN = 2;

Balances TakeBalances() {
    Balances balances;
    for (const auto currency : engine::ValuesOf<Currentcy>()) {
        const bool hasBalance = currency != Currentcy::RealMonney && currency != Currentcy::None;
        // Currencies without a balance still take an entry of 0, which keeps the positions in step
        // with the enum for WorthOfDecrease. Without a save all are 0.
        balances.push_back(hasBalance && Save::Instance ? Save::Instance->GetAmountCurrencies(currency) : 0);
    }
    return balances;
}

// Gains are ignored and don't offset losses: 100 coins and 2 rubies less with 5 tokens more is 100
// + 2 * 20 = 140.
int WorthOfDecrease(const Balances& before, const Balances& after) {
    int worth = 0;
    for (const auto currency : engine::ValuesOf<Currentcy>()) {
        const auto index = static_cast<std::size_t>(currency);
        const int decrease = std::max(0, before[index] - after[index]);
        const int each = currency == Currentcy::Coin   ? 1
                         : currency == Currentcy::Ruby ? COINS_PER_RUBY
                                                       : COINS_PER_TOKEN;
        worth += decrease * each;
    }
    return worth;
}

}  // namespace

bool Hand::Tap(const std::string& target, float settle) {
    const auto point = ReachablePoint(target);
    if (!point) return false;
    TapAt(*point, settle);
    return true;
}

bool Hand::Tap(engine::SceneObject& object, float settle) {
    const auto point = TouchPoint(object);
    if (!point) return false;
    TapAt(*point, settle);
    return true;
}

// Press and release each get their own frame, so the game sees the finger down before it lifts.
// The balances are taken again after the settle time, so a payment made later than that is not
// counted.
void Hand::TapAt(engine::Vector2 point, float settle) {
    const Balances before = TakeBalances();
    engine::Input::Press(FINGER, point);
    mDriver.RunFrame();
    engine::Input::Release(FINGER);
    mDriver.RunFrame();
    mDriver.Wait(settle);
    mSpent += WorthOfDecrease(before, TakeBalances());
}

int Hand::TapWhileReachable(const std::string& target, int most, float settle) {
    int taps = 0;
    while (taps < most && Tap(target, settle)) ++taps;
    return taps;
}

bool Hand::CanReach(const std::string& target) const {
    return ReachablePoint(target).has_value();
}

bool Hand::Finds(const std::string& target) const {
    return !Named(target).empty();
}

bool Hand::Sees(const std::string& target) const {
    return std::ranges::any_of(Named(target), [](const auto& object) { return IsShown(*object); });
}

// Objects that match but hold no text are skipped; the first that has one answers, even when it
// reads empty.
std::string Hand::Read(const std::string& target) const {
    for (const auto& object : Named(target)) {
        if (const auto text = object->GetComponentInChildren<engine::Text>()) {
            return engine::Trim(engine::WithoutTags(text->GetText()));
        }
    }
    return {};
}

// Labels shorten large numbers: "1,915", "17K", "1.2M".
std::optional<int> Hand::ReadNumber(const std::string& target) const {
    // The commas must go first, since stod would stop at one and read "1,915" as 1.
    const std::string text = engine::Replace(Read(target), ",", "");
    const auto start = std::ranges::find_if(text, [](char letter) { return std::isdigit(letter) != 0; });
    if (start == text.end()) return std::nullopt;
    std::size_t length = 0;
    // For "17K" the value is 17 and the length 2, so the suffix is 'K' and the result 17000. Any
    // other letter after the number leaves it unscaled.
    const double value = std::stod(std::string(start, text.end()), &length);
    const auto suffix = start + static_cast<std::ptrdiff_t>(length);
    const double scale = suffix == text.end() ? 1.0 : *suffix == 'K' ? 1e3 : *suffix == 'M' ? 1e6 : 1.0;
    return static_cast<int>(value * scale);
}

void Hand::Scroll(float pixels) {
    const engine::Vector2 screen = mDriver.Device().ScreenSize();
    Scroll(pixels, engine::Vector2(screen.x / 2.f, screen.y / 3.f));
}

// The path is cut into equal moves with a frame before each, 64 pixels apiece for a scroll of 320.
// One more frame runs after the last move, so the end point is seen before the finger lifts.
void Hand::Scroll(float pixels, engine::Vector2 from) {
    const engine::Vector2 to = from + engine::Vector2(0.f, pixels);
    engine::Input::Press(FINGER, from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        mDriver.RunFrame();
        engine::Input::Move(FINGER, engine::Lerp(from, to, static_cast<float>(step) / DRAG_STEPS));
    }
    mDriver.RunFrame();
    engine::Input::Release(FINGER);
    mDriver.Wait(0.8f);
}

void Hand::ScrollToTop() {
    Scroll(-TO_THE_TOP_PIXELS);
}

bool Hand::ScrollIntoReach(const std::string& target) {
    ScrollToTop();
    // Reach is tested before each drag, so a target in view at the top costs none. After the last
    // drag it is tested once more for the answer.
    for (int step = 0; step < MOST_SCROLLS && !CanReach(target); ++step) Scroll(SCROLL_PIXELS);
    return CanReach(target);
}

void Hand::ComeBack() {
    const engine::DateTime now = mDriver.Device().UtcNow();
    // Dates are compared, not hours: 23:50 to 00:10 UTC relaunches, while a long rest within one
    // day does not.
    if (now.Date() == mLaunched.Date()) return;
    mLaunched = now;
    // The ledger stays closed across the relaunch and is reopened only after the wait for the home
    // scene and its settling.
    mLedger.Close();
    mDriver.Relaunch();
    mDriver.WaitUntil(LONGEST_LAUNCH_SECONDS,
                      [] { return engine::ActiveSceneName() == Zorvan3D_LoadSceneManager::HOME_SCENE; });
    mDriver.Wait(SETTLE_AFTER_LAUNCH_SECONDS);
    mLedger.Reopen();
}

}  // namespace Zorvan3D::inline Tools
