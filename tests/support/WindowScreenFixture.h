#pragma once

// The screen fixture in a real window, for pixel checks: run under a private X server without a screen
// (scripts/with-xvfb.sh). The same hub, scene, UI manager and templates as ScreenFixture; each frame also
// pumps the window's events and draws into it, and Tap clicks through the window's own event queue (window
// → engine input → input module → event system → button).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "engine/Screen.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {

// A pixel's colour, 0–255 a channel.
struct Rgb {
    int r = 0, g = 0, b = 0;
    // Within `tolerance` on every channel.
    bool Near(Rgb other, int tolerance = 6) const {
        return std::abs(r - other.r) <= tolerance && std::abs(g - other.g) <= tolerance &&
               std::abs(b - other.b) <= tolerance;
    }
    friend std::ostream& operator<<(std::ostream& os, Rgb c) {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

class WindowScreenFixture : public ScreenFixture {
public:
    static constexpr int WindowWidth = 360;
    static constexpr int WindowHeight = 640;

protected:
    void TearDown() override {
        Motor::RenderBackend::Set(nullptr);
        ScreenFixture::TearDown();
        window.reset();
    }

    void OpenSurface() override {
        ASSERT_TRUE(Motor::SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
        Motor::SdlWindowOptions options;
        options.designWidth = DesignSize().first;
        options.designHeight = DesignSize().second;
        options.software = true; // what is read back is exactly what was drawn
        options.title = "Skarvo screen test";
        std::string error;
        window = Motor::SdlWindow::Open(options, &error);
        ASSERT_NE(window, nullptr) << error;
        Motor::RenderBackend::Set(
            std::shared_ptr<Motor::IRenderBackend>(std::shared_ptr<void>(), window.get()));
        // The X server's own events of a new window (the pointer entering it) come first.
        for (int i = 0; i < 5; ++i) {
            window->PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Motor::Input::Reset();
    }

    // The design size the window is opened for (the screen, in pixels); a screen laid out for the
    // phone's 1080 x 1920 asks for that (the window is scaled down to fit the desktop).
    virtual std::pair<int, int> DesignSize() const { return {WindowWidth, WindowHeight}; }

    // One frame as the client's loop runs it: the window's events, the engine's updates, the scheduler,
    // the drawing.
    void Frame() override {
        if (!window) return ScreenFixture::Frame();
        window->PumpEvents();
        Motor::Runtime::Tick(FrameSeconds);
        TaskScheduler().Update();
        Motor::RenderBackend::Render();
        Motor::Input::EndFrame();
    }
    // A left click at the point, posted into the window's queue; it reaches the game over two frames.
    void TapAt(Motor::Vector2 screenPoint) override {
        const Motor::Vector2 at = window->ScreenToWindow(screenPoint);
        window->Post({Motor::WindowEvent::Kind::MouseMove, at});
        window->Post({Motor::WindowEvent::Kind::MouseDown, at});
        window->Post({Motor::WindowEvent::Kind::MouseUp, at});
        Frame();
        Frame();
    }

    // The colour drawn at a screen point (origin at the bottom left) in the last frame.
    Rgb PixelAt(Motor::Vector2 screenPoint) const {
        const Motor::Vector2 at = window->ScreenToWindow(screenPoint);
        const std::uint32_t p = window->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
                static_cast<int>((p >> 8) & 0xFF)};
    }
    Rgb PixelAt(std::string_view path) const { return PixelAt(CentreOf(path)); }

    Motor::SdlWindow& Window() { return *window; }

private:
    std::unique_ptr<Motor::SdlWindow> window;
};

// The window with the engine's screen at the phone's 1080 x 1920 design (the window scaled down to fit the
// desktop), for the scenes and HUDs laid out in design pixels: a point in the design is a point on screen.
class DesignScreenWindowFixture : public WindowScreenFixture {
protected:
    void OpenSurface() override {
        WindowScreenFixture::OpenSurface();
        if (HasFatalFailure()) return;
        Motor::Screen::SetResolution(ScreenWidth, ScreenHeight);
    }
};

} // namespace Tarnwick::Skarvo::Testing
