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
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "engine/Screen.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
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

    // What an image draws at a screen point inside it where its picture is opaque: the sprite's pixel
    // there (the nearest), tinted by the image's colour. Nothing outside the image, without a sprite, or
    // where the picture lets the ground show through.
    static std::optional<Rgb> PictureAt(const Motor::Image& image, Motor::Vector2 screenPoint) {
        const auto& sprite = image.sprite();
        const auto* rect = dynamic_cast<const Motor::RectTransform*>(image.transform());
        if (sprite == nullptr || sprite->texture() == nullptr || rect == nullptr) return std::nullopt;
        const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*rect);
        if (box.width <= 0 || box.height <= 0) return std::nullopt;
        const float u = (screenPoint.x - box.x) / box.width, v = (screenPoint.y - box.y) / box.height;
        if (u < 0 || u >= 1 || v < 0 || v >= 1) return std::nullopt;
        // The sprite's rectangle has its origin at the texture's top left; the screen's is at the bottom.
        const Motor::Rect cell = sprite->rect();
        const int x = static_cast<int>(cell.x + u * cell.width),
                  y = static_cast<int>(cell.y + (1 - v) * cell.height);
        const std::uint32_t p = sprite->texture()->GetPixel(x, y);
        if ((p & 0xFF) < 250) return std::nullopt;
        const auto tint = [](std::uint32_t channel, float by) {
            return static_cast<int>(channel * by + 0.5f);
        };
        return Rgb{tint(p >> 24, image.color.r), tint((p >> 16) & 0xFF, image.color.g),
                   tint((p >> 8) & 0xFF, image.color.b)};
    }
    static const Motor::Image* ImageOf(const Motor::Transform* node) {
        return node != nullptr ? node->gameObject()->GetComponent<Motor::Image>() : nullptr;
    }
    // Whether the window shows, at the point, the picture of the last-drawn image under `node` (itself
    // included) that is opaque there, within `tolerance` on every channel.
    ::testing::AssertionResult ShowsPictureAt(const Motor::Transform* node, Motor::Vector2 screenPoint,
                                              int tolerance = 16) const {
        if (node == nullptr) return ::testing::AssertionFailure() << "no node";
        std::optional<Rgb> picture;
        std::string name;
        for (const Motor::Image* image : node->gameObject()->GetComponentsInChildren<Motor::Image>())
            if (image->isActiveAndEnabled())
                if (const std::optional<Rgb> at = PictureAt(*image, screenPoint)) {
                    picture = at;
                    name = image->gameObject()->name();
                }
        if (!picture)
            return ::testing::AssertionFailure()
                   << "no opaque picture under " << node->gameObject()->name() << " there";
        const Rgb drawn = PixelAt(screenPoint);
        if (!drawn.Near(*picture, tolerance))
            return ::testing::AssertionFailure()
                   << "drawn " << drawn << ", the picture of " << name << " " << *picture;
        return ::testing::AssertionSuccess();
    }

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
