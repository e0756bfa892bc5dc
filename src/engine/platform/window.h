#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

// Starts the video system, which a window needs, and with it the desktop's message bus. Reaching the bus can start a
// process, and a process started beside a running thread can hang on a lock that the thread held, so a program that
// runs threads of its own starts video before them. A failure says that there is no display.
void StartVideo();

// The part of a window of that many pixels that the game fills: all of it from 9:16 to 9:21, else between bars.
Rect PictureIn(Vector2Int windowPixels);

// One thing that the player or the system did to the window, in the game's terms.
struct WindowEvent {
    enum class Kind { Press, Move, Release, Back, FocusGained, FocusLost, Quit };

    Kind kind;
    int finger = 0;    // the system's number for it; MOUSE for the mouse
    Vector2 position;  // pixels from the picture's bottom left

    static constexpr int MOUSE = -1;
};

// A window with a current OpenGL ES 3.0 context. Where there is no display or no such context, making one is a Failure
// that says so.
class Window {
public:
    // Without a size it opens at the device's default, or what fits the display.
    Window(const std::string& title, std::optional<Vector2Int> size);
    // Needs no display and shows nothing: a context for drawing into memory.
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    Rect Picture() const;
    bool IsMinimized() const;
    std::vector<WindowEvent> TakeEvents();
    void Show(bool verticalSync);

private:
    void Open(const std::string& title, Vector2Int size, std::uint32_t flags);
    std::optional<WindowEvent> Translate(const SDL_Event& event) const;
    Vector2 PointOfMouse(int x, int y) const;
    Vector2 PointAt(Vector2 shareFromTopLeft) const;
    Vector2Int PixelSize() const;

    SDL_Window* mWindow = nullptr;
    void* mContext = nullptr;
    std::optional<bool> mVerticalSync;
};

}  // namespace engine
