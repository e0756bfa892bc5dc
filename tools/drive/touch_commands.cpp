// Touching the screen, and reading what is on it.

#include "drive/command.h"
#include "drive/targets.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/text.h"

namespace Zorvan3D::inline Tools {
namespace {

using engine::Vector2;

constexpr int FINGER = 0;

// Between the engine's screen points and a script's, which count from the top as a picture does.
Vector2 Flipped(Vector2 point) {
    return {point.x, static_cast<float>(engine::CurrentDevice().ScreenSize().y) - point.y};
}

std::optional<Vector2> GivenPixel(const Words& words) {
    const std::vector<std::string> numbers = engine::Split(words.Text(0), ',');
    if (words.IsQuoted(0) || numbers.size() != 2) return std::nullopt;
    const std::optional<float> x = engine::ParseFloat(numbers[0]);
    const std::optional<float> y = engine::ParseFloat(numbers[1]);
    if (!x || !y) engine::Fail("a pixel is written X,Y");
    return Flipped({*x, *y});
}

Vector2 PointToMoveTo(engine::SceneObject& target) {
    const std::optional<Vector2> point = ShownPoint(target);
    if (!point) engine::Fail(target.Path() + " is hidden");
    return *point;
}

// Of several with the same text, those behind a popup do not count.
Vector2 PointToPress(const Words& words) {
    if (const std::optional<Vector2> pixel = GivenPixel(words)) return *pixel;
    const Objects named = FindTargets(words);
    Objects reachable = named;
    if (words.IsQuoted(0)) std::erase_if(reachable, [](const auto& object) { return !TouchPoint(*object); });
    engine::SceneObject& target = TheOnly(reachable.empty() ? named : reachable);
    if (const std::optional<Vector2> point = TouchPoint(target)) return *point;

    const auto cover = engine::PointerRouter::ObjectAt(PointToMoveTo(target));
    engine::Fail(target.Path() + (cover ? " is covered by " + cover->Path() : " has nothing that takes hits"));
}

bool IsFingerDown() {
    return !std::ranges::all_of(engine::Input::AllTouches(), &engine::Touch::IsOver);
}

void Press(Driver& driver, const Words& words) {
    if (IsFingerDown()) engine::Fail("the finger is down already");
    engine::Input::Press(FINGER, PointToPress(words));
    driver.RunFrame();
}

void Release(Driver& driver, const Words&) {
    if (!IsFingerDown()) engine::Fail("the finger is not down");
    engine::Input::Release(FINGER);
    driver.RunFrame();
}

std::string OnOneLine(std::string_view text) {
    return engine::Replace(text, "\n", " ");
}

const Command PRESS("press TARGET", Press);
const Command RELEASE("release", Release);

const Command TAP("tap TARGET", [](Driver& driver, const Words& words) {
    Press(driver, words);
    if (!driver.HasQuit()) Release(driver, words);
});

const Command MOVE("move TARGET", [](Driver& driver, const Words& words) {
    if (!IsFingerDown()) engine::Fail("the finger is not down");
    const std::optional<Vector2> pixel = GivenPixel(words);
    engine::Input::Move(FINGER, pixel ? *pixel : PointToMoveTo(TheOnly(FindTargets(words))));
    driver.RunFrame();
});

const Command BACK("back", [](Driver& driver, const Words&) {
    engine::Input::PressBack();
    driver.RunFrame();
});

const Query SHOWN("shown TARGET", [](Driver&, const Words& words) -> Answer {
    Objects objects = FindTargets(words);
    for (const auto& object : AllObjects()) {
        for (const auto& component : object->GetComponents<engine::Component>()) {
            if (!words.IsQuoted(0) && component->Class().name == words.Text(0)) objects.push_back(object);
        }
    }
    return std::ranges::any_of(objects, [](const auto& object) { return IsShown(*object); }) ? "true" : "false";
});

// A greyed button still takes the tap, so that it can say why it refuses.
const Query ENABLED("enabled TARGET", [](Driver&, const Words& words) -> Answer {
    const auto button = TheOnly(FindTargets(words)).GetComponent<engine::Button>();
    if (!button) engine::Fail("the target is no button");
    return button->IsInteractable() ? "true" : "false";
});

// Of the target, or of the first text below it, so that a button can be asked for its label.
const Query TEXT("text TARGET", [](Driver&, const Words& words) -> Answer {
    const auto text = TheOnly(FindTargets(words)).GetComponentInChildren<engine::Text>();
    if (!text) engine::Fail("the target has no text");
    return OnOneLine(engine::Trim(engine::WithoutTags(text->GetText())));
});

// Whether the text of the target, or the first text below it, lies inside its rectangle once shrunk: a label that
// sticks out runs over its neighbours or off its card.
const Query FITS("fits TARGET", [](Driver&, const Words& words) -> Answer {
    const auto text = TheOnly(FindTargets(words)).GetComponentInChildren<engine::Text>();
    if (!text) engine::Fail("the target has no text");
    return text->Overflows() ? "false" : "true";
});

// Whether its text, or the first below it, is drawn smaller than its size, having been shrunk to fit.
const Query SHRUNK("shrunk TARGET", [](Driver&, const Words& words) -> Answer {
    const auto text = TheOnly(FindTargets(words)).GetComponentInChildren<engine::Text>();
    if (!text) engine::Fail("the target has no text");
    return text->ShownFontSize() < text->FontSize() ? "true" : "false";
});

// Whether a mask or the screen's edge cuts it: a name under the last row of a list, say.
const Query CUT("cut TARGET", [](Driver&, const Words& words) -> Answer {
    return IsPartlyHidden(TheOnly(FindTargets(words))) ? "true" : "false";
});

std::optional<engine::Rect> BoxOfAny(const Words& words) {
    const Objects found = FindTargets(words);
    return found.empty() ? std::nullopt : ScreenBox(TheOnly(found));
}

// Whether the two, both shown, share some of the screen: a banner that lies over the buttons that should make room for
// it, say. One that is not there yet shares nothing.
const Query OVERLAP("overlap TARGET TARGET", [](Driver&, const Words& words) -> Answer {
    const std::optional<engine::Rect> first = BoxOfAny(words.Without(0, 1));
    const std::optional<engine::Rect> second = BoxOfAny(words.Without(1));
    if (!first || !second) return "false";
    const engine::Vector2 low = {std::max(first->x, second->x), std::max(first->y, second->y)};
    const engine::Vector2 high = {std::min(first->Max().x, second->Max().x), std::min(first->Max().y, second->Max().y)};
    return low.x < high.x && low.y < high.y ? "true" : "false";
});

// The pixels of screen between the letters of two texts, across the side where they stand furthest apart, and
// negative when the letters overlap: a caption that runs into its value reads as one word. A target with no text below
// it counts by its rectangle: an icon and its amount.
const Query GAP("gap TARGET TARGET", [](Driver&, const Words& words) -> Answer {
    const auto box = [](engine::SceneObject& object) {
        const std::optional<engine::Rect> ink = InkBox(object);
        return ink || object.GetComponentInChildren<engine::Text>() ? ink : ScreenBox(object);
    };
    const std::optional<engine::Rect> first = box(TheOnly(FindTargets(words.Without(0, 1))));
    const std::optional<engine::Rect> second = box(TheOnly(FindTargets(words.Without(1))));
    if (!first || !second) engine::Fail("both targets must be shown");
    const float across = std::max(first->x, second->x) - std::min(first->Max().x, second->Max().x);
    const float down = std::max(first->y, second->y) - std::min(first->Max().y, second->Max().y);
    return engine::Format("{:.0f}", std::max(across, down));
});

// Whether the first, by the letters of its text when it shows one, lies inside the second's rectangle: a caption that
// hangs over its card's edge reads as a stray word.
const Query WITHIN("within TARGET TARGET", [](Driver&, const Words& words) -> Answer {
    engine::SceneObject& inner = TheOnly(FindTargets(words.Without(0, 1)));
    const std::optional<engine::Rect> first = VisibleText(inner).empty() ? ScreenBox(inner) : InkBox(inner);
    const std::optional<engine::Rect> second = ScreenBox(TheOnly(FindTargets(words.Without(1))));
    if (!first || !second) engine::Fail("both targets must be shown");
    const bool inside = first->x >= second->x && first->y >= second->y && first->Max().x <= second->Max().x &&
                        first->Max().y <= second->Max().y;
    return inside ? "true" : "false";
});

// Whether the first is drawn over the second, as a canvas draws in hierarchy order: a highlight laid over the rewards
// that it marks veils them.
const Query DRAWN_OVER("drawn-over TARGET TARGET", [](Driver&, const Words& words) -> Answer {
    const engine::SceneObject& upper = TheOnly(FindTargets(words.Without(0, 1)));
    const engine::SceneObject& lower = TheOnly(FindTargets(words.Without(1)));
    const Objects all = AllObjects();
    const auto place = [&](const engine::SceneObject& object) {
        return std::ranges::find_if(all, [&](const auto& each) { return each.Get() == &object; }) - all.begin();
    };
    return place(upper) > place(lower) ? "true" : "false";
});

const Query TEXTS("texts", [](Driver&, const Words&) -> Answer {
    std::vector<std::string> lines;
    for (const auto& object : AllObjects()) {
        const std::string text = VisibleText(*object);
        if (!text.empty()) lines.push_back(OnOneLine(text) + '\t' + object->Path());
    }
    return lines;
});

// Each visible text that sticks out of its rectangle, with its path: what a look at the screen would find clipped or
// running over its neighbours.
const Query OVERFLOWING("overflowing", [](Driver&, const Words&) -> Answer {
    std::vector<std::string> lines;
    for (const auto& object : AllObjects()) {
        const std::string text = VisibleText(*object);
        if (!text.empty() && object->GetComponent<engine::Text>()->Overflows())
            lines.push_back(OnOneLine(text) + '\t' + object->Path());
    }
    return lines;
});

// How many pairs of visible texts, both below an object of that name, have letters that share some of the screen: two
// numbers knocked out of one target that land on each other ("130" over "130") read as "13030".
const Query CROWDING("crowding NAME", [](Driver&, const Words& words) -> Answer {
    const std::string& name = words.Text(0);
    std::vector<engine::Rect> shown;
    for (const auto& object : AllObjects()) {
        const std::string text = VisibleText(*object);
        if (text.empty() || !engine::Contains('/' + object->Path() + '/', '/' + name + '/')) continue;
        if (const std::optional<engine::Rect> ink = InkBox(*object)) shown.push_back(*ink);
    }
    int pairs = 0;
    for (std::size_t a = 0; a < shown.size(); ++a) {
        for (std::size_t b = a + 1; b < shown.size(); ++b) {
            const engine::Rect& one = shown[a];
            const engine::Rect& other = shown[b];
            const bool apart =
                one.x >= other.Max().x || other.x >= one.Max().x || one.y >= other.Max().y || other.y >= one.Max().y;
            if (!apart) ++pairs;
        }
    }
    return engine::Format("{}", pairs);
});

const Query BUTTONS("buttons", [](Driver&, const Words&) -> Answer {
    std::vector<std::string> lines;
    for (const auto& [object, point] : TapTargets()) {
        lines.push_back(engine::Format("{}\t{:.0f},{:.0f}", object->Path(), Flipped(point).x, Flipped(point).y));
    }
    return lines;
});

}  // namespace
}  // namespace Zorvan3D::inline Tools
