/*
 * Renders one line through an orthographic camera looking straight down, then samples single
 * pixels inside and outside the expected band. The window serves as the render backend, and one
 * tick followed by one render produces the frame that is read back.
 */
#include <gtest/gtest.h>

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/support/MotorTest.h"

// Under a private X server (scripts/with-xvfb.sh): a red line across a dark window is drawn where its band
// lies, at its width, and nowhere else.

namespace {

using namespace Motor;

class SdlLineRendererTest : public MotorTest::EngineTest {};

TEST_F(SdlLineRendererTest, LineBandIsDrawnInTheWindow) {
    ASSERT_TRUE(SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
    SdlWindowOptions options;
    options.designWidth = 200;
    options.designHeight = 100;
    options.software = true;
    options.title = "Skarvo line test";
    std::string error;
    auto window = SdlWindow::Open(options, &error);
    ASSERT_NE(window, nullptr) << error;
    // This shared pointer has an empty owner, so it never deletes the window; the unique_ptr alone
    // does.
    RenderBackend::Set(std::shared_ptr<IRenderBackend>(std::shared_ptr<void>(), window.get()));

    GameObject* eye = GameObject::Create("camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the view's height: 10 units over 100 pixels gives 10 pixels a unit, so the line covers
    // x 50 to 150 and, 2 units wide, y 40 to 60.
    camera->orthographicSize = 5.0f;
    camera->transform()->SetPosition({0, 10, 0});
    camera->transform()->SetEulerAngles({90, 0, 0});
    LineRenderer* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPosition(0, {-5, 0, 0});
    line->SetPosition(1, {5, 0, 0});
    line->startWidth = line->endWidth = 2.0f;
    line->startColor = line->endColor = Color::red;

    window->PumpEvents();
    Runtime::Tick(1.0f / 30.0f);
    RenderBackend::Render();
    auto at = [&](float x, float yFromBottom) {
        const Vector2 w = window->ScreenToWindow({x, yFromBottom});
        return window->ReadPixel(static_cast<int>(w.x), static_cast<int>(w.y));
    };
    // The mask drops the lowest byte, so only red, green and blue are compared.
    EXPECT_EQ(at(100, 50) & 0xFFFFFF00u, 0xFF000000u);
    EXPECT_EQ(at(60, 55) & 0xFFFFFF00u, 0xFF000000u);
    EXPECT_NE(at(100, 65) & 0xFFFFFF00u, 0xFF000000u); // above the band
    EXPECT_NE(at(20, 50) & 0xFFFFFF00u, 0xFF000000u);  // past its end

    // Has to come before the window is destroyed at the end of the scope, or the backend pointer
    // would dangle.
    RenderBackend::Set(nullptr);
}

} // namespace
