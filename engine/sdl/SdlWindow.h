#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/graphics/RenderBackend.h"

namespace Motor {

struct SdlWindowOptions {
    std::string title = "Skarvo";
    // The design's portrait shape; the window takes it, scaled to fit the desktop.
    int designWidth = 1080;
    int designHeight = 1920;
    // The share of the desktop's usable height (and width) the window may take.
    float desktopShare = 0.9f;
    // Draw on the CPU (what the pixel tests read back is then exactly what was drawn).
    bool software = false;
    bool hidden = false;
    // The TrueType font of every text.
    std::string fontPath;
    // The font (a TrueType file or collection) of the characters the first one lacks; without it (or
    // when it cannot be read) those characters show the replacement mark.
    std::string fallbackFontPath;
};

// An event written into the window's own queue, for scripted input: it goes through the same handling
// as the desktop's events. Positions are window pixels from the top left.
struct WindowEvent {
    enum class Kind { MouseMove, MouseDown, MouseUp, Wheel, KeyDown, KeyUp, Close, Text, Minimize, Restore };
    Kind kind = Kind::MouseMove;
    Vector2 position{};
    int button = 0;     // 0 left, 1 right, 2 middle
    float wheel = 0.0f; // vertical wheel steps (positive away from the user)
    int key = 0;        // a KeyCode value
    std::string text{}; // Text: typed text (UTF-8), as the desktop's text input delivers it
};

// A desktop window drawing the engine's frames (a rendering backend) and feeding the engine's Input with
// its mouse, touch, wheel and keys. The screen (Screen's resolution) is scaled into the window keeping
// its shape, with black bars where the window's shape differs. Main thread only; one window at a time.
//
// Input: the left mouse button is also touch 0 (so the touch code and the event system see a finger),
// real touches are touches 1 and up, the wheel is Input::mouseScrollDelta (the pinch of a desktop: a notch is
// Input::kWheelNotch), the mapped keys (escape, return, space, backspace, tab) are Input's keys, typed text
// (the desktop's text input, and a backspace as "\b") is Input::inputString, closing the window calls
// Application::NotifyQuit (once) and Application::Quit, and minimising and restoring it
// Application::NotifyPause(true / false). A press and release within one frame reach the game over two
// frames, so neither edge is lost.
class SdlWindow final : public IRenderBackend {
public:
    // A display to open a window on is present (an X or Wayland display is named).
    static bool DisplayPresent();
    // Opens the window and sets Display (the window's size) and Screen (the same) to it. Null, with the
    // reason in `error`, when there is no display, or the window, renderer or font cannot be had.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowOptions& options, std::string* error = nullptr);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Moves the desktop's events into Input; false once the window was closed.
    bool PumpEvents();
    void Present(const RenderFrame& frame) override;
    // Puts a scripted event into the window's queue (handled by the next PumpEvents).
    void Post(const WindowEvent& event);

    int width() const;
    int height() const;
    // Where the screen sits in the window (pixels from the top left).
    Rect screenArea() const;
    Vector2 ScreenToWindow(Vector2 screen) const;
    Vector2 WindowToScreen(Vector2 window) const;
    // RGBA, rows from the top, of a rectangle of what was last presented (window pixels).
    std::vector<std::uint8_t> ReadPixels(int x, int y, int w, int h) const;
    // 0xRRGGBBAA of one window pixel of what was last presented.
    std::uint32_t ReadPixel(int x, int y) const;
    // Draw calls of the last frame.
    int lastDrawCalls() const noexcept;

    struct State;

private:
    explicit SdlWindow(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace Motor
