#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <thread>
#include <unistd.h>

#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/FrameLoop.h"
#include "engine/GUI.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/sdl/ClientRun.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "tests/support/MotorTest.h"
#include "tests/support/SampleScreen.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh): draws a small screen into a
// real window, reads its pixels back and drives it with the window's own event queue.

namespace {

using namespace Motor;
using MotorTest::SampleScreen;

struct Rgb {
    int r, g, b;
};

Rgb RgbOf(std::uint32_t p) {
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF)};
}

bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

SdlWindowOptions TestWindow() {
    SdlWindowOptions options;
    options.designWidth = 360;
    options.designHeight = 640;
    options.software = true;
    options.title = "Skarvo window test";
    return options;
}

class SdlWindowTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
        std::string error;
        window = SdlWindow::Open(TestWindow(), &error);
        ASSERT_NE(window, nullptr) << error;
        RenderBackend::Set(std::shared_ptr<IRenderBackend>(std::shared_ptr<void>(), window.get()));
        // The X server's own events of a new window (the pointer entering it) come first.
        for (int i = 0; i < 5; ++i) {
            window->PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Input::Reset();
    }
    void TearDown() override {
        RenderBackend::Set(nullptr);
        EngineTest::TearDown();
        window.reset();
    }

    // One frame as the client's loop runs it.
    void Frame() {
        window->PumpEvents();
        Runtime::Tick(1.0f / 30.0f);
        RenderBackend::Render();
        Input::EndFrame();
    }
    Rgb At(Vector2 screen) const {
        const Vector2 w = window->ScreenToWindow(screen);
        return RgbOf(window->ReadPixel(static_cast<int>(w.x), static_cast<int>(w.y)));
    }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, TheWindowHasTheDesignsShapeAndTheScreenFillsIt) {
    EXPECT_EQ(window->width(), 360);
    EXPECT_EQ(window->height(), 640);
    EXPECT_EQ(Screen::width(), 360);
    EXPECT_EQ(Display::currentHeight(), 640);
    EXPECT_EQ(window->screenArea(), Rect(0, 0, 360, 640));
    // Screen pixels have their origin at the bottom left; the window's at the top left.
    EXPECT_EQ(window->ScreenToWindow(Vector2(10, 20)), Vector2(10, 620));
    EXPECT_EQ(window->WindowToScreen(Vector2(10, 620)), Vector2(10, 20));
    // A screen of another shape sits in a band with bars beside it.
    Screen::SetResolution(180, 640);
    EXPECT_EQ(window->screenArea(), Rect(90, 0, 180, 640));
    SampleScreen screen;
    screen.AddImage("Full", {90, 320}, {180, 640}, Color::white);
    Frame();
    EXPECT_TRUE(Near(RgbOf(window->ReadPixel(45, 320)), {0, 0, 0})) << "the bar";
    EXPECT_TRUE(Near(RgbOf(window->ReadPixel(180, 320)), {255, 255, 255})) << "the band";
}

TEST_F(SdlWindowTest, DrawsTheSampleScreenAndItsButtonTakesAClick) {
    SampleScreen screen;
    screen.AddImage("Background", {180, 320}, {360, 640}, Color(0, 0, 0.5f, 1));
    Image* button = screen.AddImage("Button", {100, 500}, {120, 60}, Color(0.9f, 0.1f, 0.1f, 1));
    int clicks = 0;
    button->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    screen.AddLabel("Label", {180, 300}, {300, 60}, "Skarvo", 32, Color::white);
    // A green child twice the size of its mask: only the mask's rectangle of it shows.
    Image* panel = screen.AddImage("Panel", {260, 120}, {80, 80}, Color::white);
    panel->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    screen.AddImage("Masked", {260, 120}, {160, 160}, Color::green, panel->transform());
    // An atlas sprite (its second cell) and a grey picture of a red one.
    const auto sprites = SampleScreen::Atlas({Color::red, Color(1, 1, 0, 1)});
    screen.AddImage("Sprite", {60, 120}, {40, 40}, Color::white)->SetSprite(sprites[1]);
    Image* grey = screen.AddImage("Grey", {60, 220}, {40, 40}, Color::white);
    grey->SetSprite(sprites[0]);
    grey->SetMaterial(std::make_shared<Material>(Shader::Find("UI/Unlit/UIGray")));
    GameObject* systemObject = GameObject::Create("EventSystem");
    systemObject->AddComponent<EventSystem>();
    systemObject->AddComponent<StandaloneInputModule>();
    Frame();

    EXPECT_TRUE(Near(At({100, 500}), {230, 26, 26})) << At({100, 500});
    EXPECT_TRUE(Near(At({100, 440}), {0, 0, 128})) << "below the button: " << At({100, 440});
    EXPECT_TRUE(Near(At({260, 120}), {0, 255, 0})) << "inside the mask";
    EXPECT_TRUE(Near(At({210, 120}), {0, 0, 128})) << "the masked child beyond its mask: " << At({210, 120});
    EXPECT_TRUE(Near(At({260, 170}), {0, 0, 128})) << At({260, 170});
    EXPECT_TRUE(Near(At({60, 120}), {255, 255, 0})) << At({60, 120});
    const Rgb g = At({60, 220});
    EXPECT_TRUE(g.r == g.g && g.g == g.b && Near(g, {76, 76, 76}, 3)) << "grey of red: " << g;

    // The label's area holds light text pixels over the background, and only around its middle.
    const Vector2 topLeft = window->ScreenToWindow(Vector2(30, 330));
    const auto pixels = window->ReadPixels(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), 300, 60);
    ASSERT_EQ(pixels.size(), 300u * 60u * 4u);
    int lit = 0, litAtEdges = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 300; ++x) {
            const std::uint8_t* p =
                &pixels[(static_cast<std::size_t>(y) * 300 + static_cast<std::size_t>(x)) * 4];
            if (p[0] > 128 && p[1] > 128) {
                ++lit;
                if (x < 40 || x >= 260) ++litAtEdges;
            }
        }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(litAtEdges, 0);

    // A scripted click through the window's own queue, at the button's place in the window.
    const Vector2 at = window->ScreenToWindow(Vector2(100, 500));
    window->Post({WindowEvent::Kind::MouseMove, at});
    window->Post({WindowEvent::Kind::MouseDown, at});
    window->Post({WindowEvent::Kind::MouseUp, at});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
    // Elsewhere: no click.
    const Vector2 away = window->ScreenToWindow(Vector2(300, 600));
    window->Post({WindowEvent::Kind::MouseDown, away});
    Frame();
    window->Post({WindowEvent::Kind::MouseUp, away});
    Frame();
    EXPECT_EQ(clicks, 1);
}

// The immediate-mode GUI's button (the developer panel's) takes one click of the window's mouse once, quick
// (down and up in one frame) or slow, though the window gives the left button also as a touch.
TEST_F(SdlWindowTest, OneMouseClickIsOneClickOfTheImmediateGui) {
    int pressed = 0;
    auto pass = GUI::AddPass([&] {
        if (GUI::Button(Rect(40, 40, 120, 60), "add")) ++pressed;
    });
    // The GUI's rectangles have their origin at the top left; the window's screen at the bottom left.
    const Vector2 at = window->ScreenToWindow(Vector2(100, static_cast<float>(Screen::height()) - 70));
    window->Post({WindowEvent::Kind::MouseMove, at});
    window->Post({WindowEvent::Kind::MouseDown, at});
    window->Post({WindowEvent::Kind::MouseUp, at});
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(pressed, 1) << "a quick click";
    window->Post({WindowEvent::Kind::MouseDown, at});
    Frame();
    window->Post({WindowEvent::Kind::MouseUp, at});
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(pressed, 2) << "a slow click";
}

// The lit pixels (any channel above the background's by far) of a rectangle of the window, as a mask.
std::vector<bool> Ink(const SdlWindow& window, int x, int y, int w, int h) {
    const std::vector<std::uint8_t> pixels = window.ReadPixels(x, y, w, h);
    std::vector<bool> ink(static_cast<std::size_t>(w * h));
    for (std::size_t i = 0; i < ink.size(); ++i)
        ink[i] = pixels[i * 4] > 128 || pixels[i * 4 + 1] > 128 || pixels[i * 4 + 2] > 128;
    return ink;
}

int Differing(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i] ? 1 : 0;
    return n;
}

int Count(const std::vector<bool>& ink) {
    return static_cast<int>(std::count(ink.begin(), ink.end(), true));
}

// Two Korean words and two replacement marks, side by side in white; the ink of each box.
std::vector<std::vector<bool>> DrawKoreanAndMarks(SdlWindow& window) {
    RenderFrame frame;
    frame.screenWidth = Screen::width();
    frame.screenHeight = Screen::height();
    const std::u32string texts[] = {U"식량", U"목재", U"\uFFFD\uFFFD"};
    for (int i = 0; i < 3; ++i) {
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Text;
        cmd.text = texts[i];
        cmd.fontSize = 40;
        cmd.alignment = TextAnchor::MiddleCenter;
        cmd.rect = Rect(20.0f + 110.0f * static_cast<float>(i), 400, 100, 60);
        frame.commands.push_back(cmd);
    }
    window.Present(frame);
    std::vector<std::vector<bool>> inks;
    for (int i = 0; i < 3; ++i)
        inks.push_back(Ink(window, 20 + 110 * i, 640 - 460, 100, 60));
    return inks;
}

TEST_F(SdlWindowTest, KoreanTextDrawsItsOwnGlyphsFromTheFallbackFont) {
    const auto inks = DrawKoreanAndMarks(*window);
    ASSERT_GT(Count(inks[0]), 50);
    ASSERT_GT(Count(inks[2]), 50);
    // Boxes would make every word the same picture: the words differ from each other and from the marks.
    EXPECT_GT(Differing(inks[0], inks[1]), 100);
    EXPECT_GT(Differing(inks[0], inks[2]), 100);
    EXPECT_GT(Differing(inks[1], inks[2]), 100);

    // Without the fallback font the same words are nothing but replacement marks.
    window.reset();
    SdlWindowOptions options = TestWindow();
    options.fallbackFontPath = "/nonexistent/font.ttc";
    std::string error;
    window = SdlWindow::Open(options, &error);
    ASSERT_NE(window, nullptr) << error;
    const auto marks = DrawKoreanAndMarks(*window);
    EXPECT_EQ(Differing(marks[0], marks[2]), 0);
}

TEST_F(SdlWindowTest, AWrappedLabelStaysInsideItsBoxWithTheWindowsFont) {
    SampleScreen screen;
    Text* label =
        screen.AddLabel("Bubble", {180, 320}, {150, 90}, "Fine weather for the harvest", 24, Color::white);
    label->alignment = TextAnchor::UpperLeft;
    Frame();
    // The layout measured the window's proportional font: its lines are narrower than the stand-in's.
    const TextLayout& layout = label->Layout();
    ASSERT_GE(layout.lines.size(), 2u);
    for (const TextLine& line : layout.lines)
        EXPECT_LE(line.width, 150.0f);
    // Ink inside the box, none in a band around it.
    const Vector2 topLeft = window->ScreenToWindow(Vector2(105, 365));
    const int x = static_cast<int>(topLeft.x), y = static_cast<int>(topLeft.y);
    EXPECT_GT(Count(Ink(*window, x, y, 150, 90)), 100);
    EXPECT_EQ(Count(Ink(*window, x - 20, y - 20, 190, 20)), 0) << "above";
    EXPECT_EQ(Count(Ink(*window, x - 20, y + 90, 190, 20)), 0) << "below";
    EXPECT_EQ(Count(Ink(*window, x - 20, y, 20, 90)), 0) << "left";
    EXPECT_EQ(Count(Ink(*window, x + 150, y, 20, 90)), 0) << "right";
}

// An image and a label parked as far off the canvas as a number goes (how a hidden name tag is put away)
// draw nothing and leave the rest of the picture as it was.
TEST_F(SdlWindowTest, AnImageAndALabelParkedAtTheLargestNumberDrawNothing) {
    SampleScreen screen;
    screen.AddImage("Near", {180, 320}, {100, 100}, Color(0.9f, 0.2f, 0.2f, 1.0f));
    Frame();
    const Rgb before = At({180, 320});
    const float far = std::numeric_limits<float>::max();
    screen.AddImage("Parked", {far, far}, {100, 100}, Color::white);
    screen.AddLabel("ParkedLabel", {far, far}, {150, 90}, "Hidden", 24, Color::white);
    screen.AddImage("Beyond", {-far, 320}, {100, 100}, Color::white);
    Frame();
    EXPECT_TRUE(Near(At({180, 320}), before)) << At({180, 320});
}

TEST_F(SdlWindowTest, AGroundWiderThanTheViewShowsAtEachPixelTheQuarterOfTheGroundItsRayMeets) {
    // A picture of four coloured quarters lying on the ground, far larger than the view, under a camera
    // looking 45 degrees down: cut to the view it reaches the window as an upright rectangle whose texture
    // narrows towards the far edge, which the window draws itself. Each pixel away from the seams shows
    // the quarter that the pixel's own ray meets on the ground.
    constexpr int side = 64;
    const Rgb farLeft{220, 40, 40}, farRight{40, 200, 60}, nearLeft{40, 60, 220}, nearRight{230, 210, 40};
    std::vector<std::uint8_t> texels(side * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // A texture's rows run from the picture's top, which lies away from the camera.
            const Rgb c =
                y < side / 2 ? (x < side / 2 ? farLeft : farRight) : (x < side / 2 ? nearLeft : nearRight);
            std::uint8_t* p = &texels[static_cast<std::size_t>(y * side + x) * 4];
            p[0] = static_cast<std::uint8_t>(c.r), p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b), p[3] = 255;
        }
    auto texture = std::make_shared<Texture2D>("ground", side, side, texels);
    GameObject* eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 10, -10});
    camera->transform()->SetEulerAngles({45, 0, 0});
    GameObject* ground = GameObject::Create("ground");
    auto* look = ground->AddComponent<SpriteRenderer>();
    look->facing = SpriteRenderer::Facing::Lying;
    look->size = Vector2(200, 200);
    look->SetSprite(std::make_shared<Sprite>("ground", texture, Rect(0, 0, side, side)));
    Frame();
    Frame();

    const auto quarter = [&](float x, float y) {
        const Ray ray = camera->ScreenPointToRay(Vector3(x, y, 0));
        const Vector3 at = ray.GetPoint(-ray.origin.y / ray.direction.y);
        return (at.z > 0 ? 0 : 2) + (at.x < 0 ? 0 : 1);
    };
    const Rgb colours[] = {farLeft, farRight, nearLeft, nearRight};
    int checked = 0;
    int seen[4] = {};
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    for (float fy = 0.05f; fy < 0.96f; fy += 0.05f)
        for (float fx = 0.05f; fx < 0.96f; fx += 0.05f) {
            const float x = w * fx, y = h * fy;
            const int q = quarter(x, y);
            bool inside = true;
            for (const Vector2 d : {Vector2(4, 0), Vector2(-4, 0), Vector2(0, 4), Vector2(0, -4)})
                inside = inside && quarter(x + d.x, y + d.y) == q;
            if (!inside) continue;
            ++checked, ++seen[q];
            EXPECT_TRUE(Near(At(Vector2(x, y)), colours[q], 2))
                << "at (" << x << ", " << y << "): " << At(Vector2(x, y)) << ", the ground's quarter " << q
                << " is " << colours[q];
        }
    EXPECT_GT(checked, 200);
    for (int q = 0; q < 4; ++q)
        EXPECT_GT(seen[q], 10) << "quarter " << q;
}

TEST_F(SdlWindowTest, WindowInputReachesTheEnginesInput) {
    const Vector2 at = window->ScreenToWindow(Vector2(50, 60));
    window->Post({WindowEvent::Kind::MouseDown, at});
    window->Post({WindowEvent::Kind::KeyDown, {}, 0, 0.0f, static_cast<int>(KeyCode::Escape)});
    window->Post({WindowEvent::Kind::Wheel, {}, 0, 2.0f});
    window->PumpEvents();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition, Vector3(50, 60, 0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FLOAT_EQ(Input::mouseScrollDelta.y, 2.0f * Input::kWheelNotch) << "two notches";
    Input::EndFrame();
    window->Post({WindowEvent::Kind::MouseMove, window->ScreenToWindow(Vector2(70, 60))});
    window->Post({WindowEvent::Kind::KeyUp, {}, 0, 0.0f, static_cast<int>(KeyCode::Escape)});
    window->PumpEvents();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    Input::EndFrame();
    window->Post({WindowEvent::Kind::MouseUp, window->ScreenToWindow(Vector2(70, 60))});
    window->PumpEvents();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::EndFrame();
    EXPECT_EQ(Input::touchCount(), 0);

    window->Post({WindowEvent::Kind::Close});
    EXPECT_FALSE(window->PumpEvents());
    EXPECT_TRUE(Application::quitRequested);
    Application::quitRequested = false;
}

// The window's minimise and restore pause and resume the application, and its close quits it once.
TEST_F(SdlWindowTest, MinimisingPausesTheApplicationAndClosingQuitsItOnce) {
    std::vector<std::string> heard;
    const auto pause =
        Application::AddPauseListener([&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    const auto quit = Application::AddQuitListener([&] { heard.push_back("quit"); });
    window->Post({WindowEvent::Kind::Restore}); // not minimised: nothing to resume
    window->Post({WindowEvent::Kind::Minimize});
    window->Post({WindowEvent::Kind::Minimize});
    window->PumpEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause"}));
    window->Post({WindowEvent::Kind::Restore});
    window->PumpEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume"}));
    window->Post({WindowEvent::Kind::Close});
    window->Post({WindowEvent::Kind::Close});
    window->PumpEvents();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(Application::RemoveLifecycleListener(pause));
    EXPECT_TRUE(Application::RemoveLifecycleListener(quit));
    EXPECT_FALSE(Application::RemoveLifecycleListener(quit));
    Application::quitRequested = false;
}

// Typed text reaches Input::inputString whole, also when it is longer than one of the desktop's text
// events holds and a character falls on the cut; a backspace is "\b".
TEST_F(SdlWindowTest, TypedTextReachesTheEnginesInput) {
    const std::string line = "Hello, Nordwind \xC3\xA5\xC3\xA4\xC3\xB6 \xEA\xB0\x80 over thirty-one bytes";
    window->Post({WindowEvent::Kind::Text, {}, 0, 0.0f, 0, line});
    window->Post({WindowEvent::Kind::KeyDown, {}, 0, 0.0f, static_cast<int>(KeyCode::Backspace)});
    window->PumpEvents();
    EXPECT_EQ(Input::inputString, line + "\b");
    Input::EndFrame();
    EXPECT_TRUE(Input::inputString.empty());
}

TEST(SdlClientRunTest, ClosingTheWindowEndsTheRunAndSavesThePreferences) {
    Runtime::Reset();
    const auto folder =
        std::filesystem::temp_directory_path() / ("skarvo-window-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    PlayerPrefs::SetStorageFolder(folder);
    ClientRunOptions options;
    options.mode = ClientRunOptions::Mode::Window;
    options.window = TestWindow();
    options.targetFrameRate = 60;
    options.maxFrames = 600; // a bound for a broken close, not the way this run ends
    bool sawWindow = false;
    int quits = 0;
    const auto quit = Application::AddQuitListener([&] { ++quits; });
    options.setup = [&](SdlWindow* window) {
        sawWindow = window != nullptr;
        PlayerPrefs::SetInt("WindowTest", 7);
        if (window != nullptr) window->Post({WindowEvent::Kind::Close});
    };
    EXPECT_EQ(ClientRun::Run(options), 0);
    EXPECT_TRUE(sawWindow);
    EXPECT_EQ(quits, 1) << "the close's quit notice, once";
    Application::RemoveLifecycleListener(quit);
    EXPECT_LT(ClientRun::lastFrames(), 5);
    EXPECT_EQ(&RenderBackend::Current(), &RenderBackend::Current());
    EXPECT_FALSE(RenderBackend::Current().wantsFrames()) << "the null backend is back";
    // What the run saved is there for the next process.
    PlayerPrefs::SetStorageFolder(std::filesystem::temp_directory_path());
    PlayerPrefs::SetStorageFolder(folder);
    EXPECT_EQ(PlayerPrefs::GetInt("WindowTest"), 7);
    PlayerPrefs::SetStorageFolder(PlayerPrefs::DefaultStorageFolder());
    std::filesystem::remove_all(folder);
    Application::quitRequested = false;
    Runtime::Reset();
}

// Whatever ends the frame loop, the application hears the quit notice once (its local notifications are
// scheduled there): Ctrl+C, a quit the game asks for, the last of the asked frames.
TEST(SdlClientRunTest, EveryEndOfTheRunRaisesTheQuitNoticeOnce) {
    struct End {
        const char* name;
        std::function<void()> inSetup;
    };
    for (const End& end :
         {End{"Ctrl+C", [] { std::raise(SIGINT); }}, End{"the game's quit", [] { Application::Quit(); }},
          End{"the last frame", nullptr}}) {
        Runtime::Reset();
        ClientRunOptions headless;
        headless.mode = ClientRunOptions::Mode::Headless;
        headless.maxFrames = 3;
        headless.targetFrameRate = 200;
        headless.setup = [&](SdlWindow*) {
            if (end.inSetup) end.inSetup();
        };
        int quits = 0;
        const auto quit = Application::AddQuitListener([&] { ++quits; });
        EXPECT_EQ(ClientRun::Run(headless), 0) << end.name;
        EXPECT_EQ(quits, 1) << end.name;
        Application::RemoveLifecycleListener(quit);
        Application::quitRequested = false;
    }
    Runtime::Reset();
}

TEST(SdlClientRunTest, ArgumentsChooseTheMode) {
    std::string error;
    EXPECT_EQ(ClientRunOptions::FromArguments({})->mode, ClientRunOptions::Mode::Auto);
    EXPECT_EQ(ClientRunOptions::FromArguments({"--headless"})->mode, ClientRunOptions::Mode::Headless);
    const auto o = ClientRunOptions::FromArguments({"--window", "--fps=60", "--frames=3"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->mode, ClientRunOptions::Mode::Window);
    EXPECT_EQ(o->targetFrameRate, 60);
    EXPECT_EQ(o->maxFrames, 3);
    for (const char* bad : {"--fps=0", "--fps=x", "--frames=-1", "--fullscreen"}) {
        EXPECT_FALSE(ClientRunOptions::FromArguments({bad}, &error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos);
    }
    // Headless: no window, the frames run and end.
    ClientRunOptions headless;
    headless.mode = ClientRunOptions::Mode::Headless;
    headless.maxFrames = 3;
    headless.targetFrameRate = 200;
    SdlWindow* seen = reinterpret_cast<SdlWindow*>(1);
    headless.setup = [&](SdlWindow* w) { seen = w; };
    EXPECT_EQ(ClientRun::Run(headless), 0);
    EXPECT_EQ(seen, nullptr);
    EXPECT_EQ(ClientRun::lastFrames(), 3);
    Runtime::Reset();
}

TEST(SdlAudioTest, MixesPlayingClipsAndStopsThem) {
    std::string error;
    auto audio = SdlAudioBackend::Open(&error);
    if (audio == nullptr) GTEST_SKIP() << "no audio device: " << error;
    auto samples = std::make_shared<AudioSamples>();
    samples->sampleRate = audio->sampleRate();
    samples->channels = 1;
    samples->data.assign(8, 0.5f);
    AudioSource* source = nullptr;
    AudioEvent play;
    play.kind = AudioEvent::Kind::Play;
    play.source = source;
    play.volume = 0.5f;
    play.samples = samples;
    audio->OnEvent(play);
    audio->OnEvent([&] {
        AudioEvent shot = play;
        shot.kind = AudioEvent::Kind::PlayOneShot;
        return shot;
    }());
    std::vector<float> out(2 * 4);
    audio->Mix(out.data(), 4);
    EXPECT_FLOAT_EQ(out[0], 0.5f); // two voices of 0.5 at half volume
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    AudioEvent stop = play;
    stop.kind = AudioEvent::Kind::Stop;
    audio->OnEvent(stop);
    EXPECT_EQ(audio->voiceCount(), 0);
    // A clip that does not loop ends by itself.
    audio->OnEvent(play);
    std::vector<float> longer(2 * 16);
    audio->Mix(longer.data(), 16);
    EXPECT_FLOAT_EQ(longer[2 * 9], 0.0f);
    EXPECT_EQ(audio->voiceCount(), 0);
}

} // namespace
