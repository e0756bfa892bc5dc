#include "career/hand.h"

#include "drive/targets.h"
#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline Tools {
namespace {

constexpr int FINGER = 0;
constexpr int DRAG_STEPS = 5;

Objects Named(const std::string& target) {
    return FindTargets(Words(target));
}

std::optional<engine::Vector2> ReachablePoint(const std::string& target) {
    for (const auto& object : Named(target)) {
        if (const auto point = TouchPoint(*object)) return point;
    }
    return std::nullopt;
}

}  // namespace

bool Hand::Tap(const std::string& target, float settle) {
    const auto point = ReachablePoint(target);
    if (!point) return false;
    engine::Input::Press(FINGER, *point);
    mDriver.RunFrame();
    engine::Input::Release(FINGER);
    mDriver.RunFrame();
    mDriver.Wait(settle);
    return true;
}

int Hand::TapWhileReachable(const std::string& target, int most, float settle) {
    int taps = 0;
    while (taps < most && Tap(target, settle)) ++taps;
    return taps;
}

bool Hand::CanReach(const std::string& target) const {
    return ReachablePoint(target).has_value();
}

bool Hand::Sees(const std::string& target) const {
    return std::ranges::any_of(Named(target), [](const auto& object) { return IsShown(*object); });
}

std::string Hand::Read(const std::string& target) const {
    for (const auto& object : Named(target)) {
        if (const auto text = object->GetComponentInChildren<engine::Text>()) {
            return engine::Trim(engine::WithoutTags(text->GetText()));
        }
    }
    return {};
}

std::optional<int> Hand::ReadNumber(const std::string& target) const {
    std::string digits;
    for (const char letter : Read(target)) {
        if (std::isdigit(static_cast<unsigned char>(letter))) {
            digits += letter;
        } else if (letter != ',' && !digits.empty()) {
            break;
        }
    }
    if (digits.empty()) return std::nullopt;
    return engine::ParseInt(digits);
}

void Hand::Scroll(float pixels) {
    const engine::Vector2 screen = mDriver.Device().ScreenSize();
    const engine::Vector2 from(screen.x / 2.f, screen.y / 3.f);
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

bool Hand::WaitFor(float seconds, const std::string& target) {
    return mDriver.WaitUntil(seconds, [&] { return CanReach(target); });
}

}  // namespace Zorvan3D::inline Tools
