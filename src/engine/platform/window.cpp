/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into WindowEvents
 * placed on the game's picture. Both constructors start video and then go through Open, which
 * makes the window before its context. Fingers and the mouse are both reduced to a share of the
 * window and end in PointAt, which uses the same Picture that callers get. Sizes are asked of SDL
 * each time, so a resize leaves nothing stale.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/base/failure.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

// Shapes are width over height: 0.5625 at the widest and about 0.429 at the narrowest.
constexpr float WIDEST = 9.f / 16.f;
constexpr float NARROWEST = 9.f / 21.f;
constexpr float LARGEST_SHARE_OF_DISPLAY = 0.92f;  // leaves room for the title bar
constexpr Vector2Int SMALLEST_SIZE{135, 240};

using Kind = WindowEvent::Kind;

// One factor scales both sides, which keeps the shape, and it never exceeds 1, so the default is
// only ever shrunk. With 1000 usable rows the window is at most 920 high.
Vector2Int FittingSize() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Device::DEFAULT_SCREEN_SIZE;
    const Vector2 usual(Device::DEFAULT_SCREEN_SIZE);
    return usual * std::min(1.f, usable.h * LARGEST_SHARE_OF_DISPLAY / usual.y);
}

}  // namespace

// Video and the graphics driver stay up until the process ends, because drivers leak when they are unloaded.
void StartVideo() {
    // The hints are set before SDL_Init, which installs the signal handlers that the first one
    // turns down. Without the second, SDL would make mouse events out of touches too, and
    // Translate would report each touch twice. The third lets the click that focuses the window
    // count as a press.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_Init(SDL_INIT_VIDEO) != 0)
        Fail(std::string("there is no display to open a window on: ") + SDL_GetError());
}

// A window of 1600 by 900 gives 900 * 0.5625 = 506.25, rounded up to a picture 507 wide, with its
// corner at 546 and bars of 546 and 547 pixels. The minimum with the window keeps the rounding
// from overrunning it, and the clamp to 1 keeps a window without pixels from giving an empty
// picture.
Rect PictureIn(Vector2Int windowPixels) {
    const Vector2 window(glm::max(windowPixels, 1));
    const Vector2 size = glm::min(window, glm::ceil(Vector2(window.y * WIDEST, window.x / NARROWEST)));
    const Vector2 corner = glm::floor((window - size) * 0.5f);
    return Rect::Between(corner, corner + size);
}

Window::Window(const std::string& title, std::optional<Vector2Int> size) {
    StartVideo();
    // With no display, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the hint was asked for, so it is let through even if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        Fail("there is no display to open a window on");
    }
    Open(title, size.value_or(FittingSize()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(mWindow, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
}

Window::Window() {
    // SDL picks its driver while video starts, so the hint has to come first, and its priority
    // beats an environment variable. If video already runs, the driver stays as it is and
    // SDL_WINDOW_HIDDEN keeps the window out of sight.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    Open("", SMALLEST_SIZE, SDL_WINDOW_HIDDEN);
}

Window::~Window() {
    SDL_GL_DeleteContext(mContext);
    SDL_DestroyWindow(mWindow);
}

Rect Window::Picture() const {
    return PictureIn(PixelSize());
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED;
}

std::vector<WindowEvent> Window::TakeEvents() {
    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const std::optional<WindowEvent> translated = Translate(event)) events.push_back(*translated);
    }
    return events;
}

void Window::Show(bool verticalSync) {
    // mVerticalSync starts empty, which equals neither true nor false, so the first call sets the
    // interval and later ones do so only on a change.
    if (mVerticalSync != verticalSync) SDL_GL_SetSwapInterval(verticalSync);
    mVerticalSync = verticalSync;
    SDL_GL_SwapWindow(mWindow);
}

void Window::Open(const std::string& title, Vector2Int size, std::uint32_t flags) {
    // The attributes must be set before the window is created, as SDL reads them then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only receives finished pictures
    // If the library does not load, mWindow stays null, and so does mContext. The one check at the
    // end thus covers the library, the window and the context.
    if (SDL_GL_LoadLibrary(nullptr) == 0) {
        mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL);
    }
    mContext = mWindow ? SDL_GL_CreateContext(mWindow) : nullptr;
    if (!mContext) Fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) const {
    const auto finger = [&](Kind kind) {
        return WindowEvent{kind, static_cast<int>(event.tfinger.fingerId), PointAt({event.tfinger.x, event.tfinger.y})};
    };
    switch (event.type) {
        case SDL_FINGERDOWN:
            return finger(Kind::Press);
        case SDL_FINGERMOTION:
            return finger(Kind::Move);
        case SDL_FINGERUP:
            return finger(Kind::Release);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return WindowEvent{event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release, WindowEvent::MOUSE,
                               PointOfMouse(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            return WindowEvent{Kind::Move, WindowEvent::MOUSE, PointOfMouse(event.motion.x, event.motion.y)};
        case SDL_KEYDOWN:
            // Repeats are dropped so that holding the key down gives a single Back.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) return {{Kind::Back}};
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return {{Kind::FocusGained}};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return {{Kind::FocusLost}};
            break;
        case SDL_QUIT:
            return {{Kind::Quit}};
    }
    return std::nullopt;
}

// The mouse is measured in points, of which a dense display has fewer than pixels.
Vector2 Window::PointOfMouse(int x, int y) const {
    // The added half aims at the middle of the point. At x = 0 in a window 400 points and 800
    // pixels wide, the share is 0.00125, which is pixel 1, the middle of the two that the point
    // covers.
    Vector2Int points;
    SDL_GetWindowSize(mWindow, &points.x, &points.y);
    return PointAt((Vector2(x, y) + 0.5f) / Vector2(points));
}

// Flips y to count from the bottom, then subtracts the picture's corner. In a window of 1600 by
// 900, the share (0.5, 0.25) becomes (800, 675) and then (254, 675). A point over the bars comes
// out negative or beyond the picture's size; it is not clamped.
Vector2 Window::PointAt(Vector2 shareFromTopLeft) const {
    return Vector2(shareFromTopLeft.x, 1.f - shareFromTopLeft.y) * Vector2(PixelSize()) - Picture().Min();
}

Vector2Int Window::PixelSize() const {
    Vector2Int pixels;
    SDL_GL_GetDrawableSize(mWindow, &pixels.x, &pixels.y);
    return pixels;
}

}  // namespace engine
