/*
 * Each turn of the loop waits for its frame, delivers the window's events, runs the world, then
 * draws and shows the result. Focus goes to the world, a quit to its device, and the rest to
 * Input.
 */
#include "engine/platform/main_loop.h"

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_pacer.h"
#include "engine/render/frame_passes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void Deliver(const WindowEvent& event, World& world) {
    switch (event.kind) {
        case WindowEvent::Kind::Press:
            return Input::Press(event.finger, event.position);
        case WindowEvent::Kind::Move:
            return Input::Move(event.finger, event.position);
        case WindowEvent::Kind::Release:
            return Input::Release(event.finger);
        case WindowEvent::Kind::Back:
            return Input::PressBack();
        case WindowEvent::Kind::FocusGained:
            return world.SetFocus(true);
        case WindowEvent::Kind::FocusLost:
            return world.SetFocus(false);
        // This ends nothing by itself: the loop tests for it at its top, so the frame in hand
        // still runs.
        case WindowEvent::Kind::Quit:
            return world.Outside().device.RequestQuit();
    }
}

}  // namespace

void RunInWindow(World& world, Window& window) {
    Device& device = world.Outside().device;
    Renderer renderer(Renderer::Edges::SmoothIfAffordable);
    FramePasses passes;
    FramePacer pacer;
    while (!device.IsQuitRequested()) {
        const float seconds = pacer.WaitForFrame(device.TargetFrameRate());
        // Events and screen size go in before RunFrame, so that this frame already sees them.
        for (const WindowEvent& event : window.TakeEvents()) Deliver(event, world);
        const Rect picture = window.Picture();
        device.SetScreenSize(picture.Size());
        world.RunFrame(seconds);

        // Minimized, the world has still run, and the wait above still paces it.
        if (window.IsMinimized()) continue;
        renderer.Draw(passes.Gather(), device.ScreenSize());
        // Drawing took only the picture's size; its place comes in here.
        renderer.Present(picture.Min());
        window.Show(device.VerticalSync());
    }
}

}  // namespace engine
