#pragma once

#include <optional>

#include "drive/words.h"
#include "engine/scene/component.h"

// Finding on the screen what a script names. Screen points are the engine's: pixels from the bottom left.
namespace Zorvan3D::inline Tools {

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

// Active or not, in hierarchy order.
Objects AllObjects();
// The active objects that the first word names: by their path or a tail of it, or, in quotes, by their visible text.
Objects FindTargets(const Words& words);
// A Failure unless there is exactly one.
engine::SceneObject& TheOnly(const Objects& objects);

// Active, and if it has a rectangle, some of that is on the screen and inside its masks.
bool IsShown(engine::SceneObject& object);
// What its text reads, without tags; empty unless a player can see it.
std::string VisibleText(engine::SceneObject& object);
// A point at which a touch reaches the object: its centre, unless that is hidden or covered.
std::optional<engine::Vector2> TouchPoint(engine::SceneObject& object);
// The shown object's centre, or the nearest to it that can be seen.
std::optional<engine::Vector2> ShownPoint(engine::SceneObject& object);
// The screen's box round a shown object's rectangle, masks aside, or round the models of a thing of the world; none
// for one that is hidden or has neither.
std::optional<engine::Rect> ScreenBox(engine::SceneObject& object);
// Where the letters of its text, or of the first text below it, are drawn; none while it is hidden.
std::optional<engine::Rect> InkBox(engine::SceneObject& object);
// Whether a mask or the screen's edge hides some of its rectangle, and not all of it.
bool IsPartlyHidden(engine::SceneObject& object);

struct TapTarget {
    engine::Ref<engine::SceneObject> object;
    engine::Vector2 point;
};

// Everything that would answer a tap now.
std::vector<TapTarget> TapTargets();

}  // namespace Zorvan3D::inline Tools
