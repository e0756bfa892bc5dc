#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "support/world_test.h"

// A world with a finger, on a screen of the reference size, so that a canvas unit is a pixel.
class ScreenTest : public WorldTest {
protected:
    static constexpr engine::Vector2 CENTER{540.f, 960.f};

    ScreenTest() { mDevice.SetScreenSize({1080, 1920}); }

    // Spawns an overlay canvas. `children` is a map of objects, indented as one likes.
    void Show(std::string_view children) { mScreen = Spawn("Canvas: {}\nchildren:\n " + std::string(children)); }

    engine::SceneObject& At(std::string_view path) { return *mScreen->FindChild(path); }
    template <class T = engine::RectTransform>
    T& Get(std::string_view path) {
        return *At(path).GetComponent<T>();
    }
    // The object's rectangle in screen pixels.
    engine::Rect OnScreen(std::string_view path) {
        const auto corners = Get(path).WorldCorners();
        return engine::Rect::Between(glm::round(corners[0]), glm::round(corners[2]));
    }

    // Each of these takes a frame.
    void Press(engine::Vector2 point) {
        engine::Input::Press(0, point);
        RunFrames();
    }
    void Move(engine::Vector2 point) {
        engine::Input::Move(0, point);
        RunFrames();
    }
    void Release() {
        engine::Input::Release(0);
        RunFrames();
    }
    void Tap(engine::Vector2 point) {
        Press(point);
        Release();
    }

    engine::Ref<engine::SceneObject> mScreen;
};
