#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/Camera.h"
#include "engine/FrameLoop.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/MotorTest.h"
#include "tests/support/SampleScreen.h"

namespace {

using namespace Motor;
using MotorTest::SampleScreen;

class RecordingRenderBackend final : public IRenderBackend {
public:
    void Present(const RenderFrame& frame) override {
        ++presents;
        last = frame;
    }
    int presents = 0;
    RenderFrame last;
};

class CanvasRenderingTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(400, 800);
    }
    void TearDown() override {
        RenderBackend::Set(nullptr);
        EngineTest::TearDown();
    }
    static RenderFrame Build() {
        RenderFrame frame;
        CanvasRendering::Build(frame);
        return frame;
    }
    static std::vector<std::string> Names(const RenderFrame& frame) {
        std::vector<std::string> names;
        for (const DrawCommand& c : frame.commands)
            names.push_back(static_cast<const Component*>(c.source)->gameObject()->name());
        return names;
    }
    static const DrawCommand& Of(const RenderFrame& frame, const std::string& name) {
        for (const DrawCommand& c : frame.commands)
            if (static_cast<const Component*>(c.source)->gameObject()->name() == name) return c;
        throw std::runtime_error("not drawn: " + name);
    }
    static Rect Bounds(const DrawCommand& c) {
        float x0 = c.vertices.at(0).position.x, x1 = x0, y0 = c.vertices.at(0).position.y, y1 = y0;
        for (const DrawVertex& v : c.vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        return Rect::MinMaxRect(x0, y0, x1, y1);
    }
};

TEST_F(CanvasRenderingTest, DrawsCanvasesBySortingOrderThenHierarchyAndSkipsWhatIsOff) {
    SampleScreen high(5, "High"), low(0, "Low");
    high.AddImage("HighImage", {100, 100}, {10, 10}, Color::red);
    low.AddImage("LowBack", {100, 100}, {10, 10}, Color::red);
    Image* front = low.AddImage("LowFront", {100, 100}, {10, 10}, Color::red);
    // A nested canvas that overrides sorting draws at its own order; one that does not, at its parent's.
    auto* nested = low.Place("Nested", {50, 50}, {20, 20})->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->SetSortingOrder(9);
    low.AddImage("InNested", {50, 50}, {5, 5}, Color::red, nested->transform());
    low.AddImage("Hidden", {1, 1}, {1, 1}, Color::red)->gameObject()->SetActive(false);
    low.AddImage("Disabled", {1, 1}, {1, 1}, Color::red)->SetEnabled(false);
    low.AddLabel("Empty", {1, 1}, {10, 10}, "", 12, Color::white);

    EXPECT_EQ(Names(Build()), (std::vector<std::string>{"LowBack", "LowFront", "HighImage", "InNested"}));
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(Names(Build()).front(), "LowFront");
}

TEST_F(CanvasRenderingTest, PlacesMeshesInScreenPixelsAndCutsSpritesForFilledImages) {
    SampleScreen screen;
    Image* plain = screen.AddImage("Plain", {100, 200}, {40, 20}, Color(0.2f, 0.4f, 0.6f, 1));
    const auto sprites = SampleScreen::Atlas({Color::red, Color::blue}, 8);
    Image* filled = screen.AddImage("Filled", {300, 300}, {100, 100}, Color::white);
    filled->SetSprite(sprites[1]);
    filled->type = Image::Type::Filled;
    filled->SetFillAmount(0.5f);
    const RenderFrame frame = Build();

    const DrawCommand& p = Of(frame, "Plain");
    EXPECT_EQ(p.texture, nullptr);
    EXPECT_EQ(p.vertices.size(), 6u);
    EXPECT_EQ(Bounds(p), Rect::MinMaxRect(80, 190, 120, 210));
    EXPECT_FLOAT_EQ(p.vertices[0].color.b, 0.6f);
    (void)plain;

    const DrawCommand& f = Of(frame, "Filled");
    EXPECT_EQ(f.texture, sprites[1]->texture());
    EXPECT_EQ(Bounds(f), Rect::MinMaxRect(250, 250, 300, 350));
    // The second cell of a 16 x 8 texture, cut at half its width; v runs from the texture's top.
    float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
    for (const DrawVertex& v : f.vertices)
        u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x), v0 = std::min(v0, v.uv.y),
        v1 = std::max(v1, v.uv.y);
    EXPECT_FLOAT_EQ(u0, 0.5f);
    EXPECT_FLOAT_EQ(u1, 0.75f);
    EXPECT_FLOAT_EQ(v0, 0.0f);
    EXPECT_FLOAT_EQ(v1, 1.0f);
}

TEST_F(CanvasRenderingTest, MasksClipTheirChildrenToTheirRectangles) {
    SampleScreen screen;
    Image* outer = screen.AddImage("Outer", {200, 200}, {100, 100}, Color::white);
    outer->gameObject()->AddComponent<Mask>();
    Image* inner = screen.AddImage("Inner", {240, 240}, {60, 60}, Color::white, outer->transform());
    auto* innerMask = inner->gameObject()->AddComponent<Mask>();
    innerMask->showMaskGraphic = false;
    screen.AddImage("Deep", {250, 250}, {200, 200}, Color::green, inner->transform());
    screen.AddImage("Outside", {240, 240}, {10, 10}, Color::green);

    const RenderFrame frame = Build();
    // The mask's own graphic is shown unless it says otherwise; children are cut to every mask above.
    EXPECT_EQ(Names(frame), (std::vector<std::string>{"Outer", "Deep", "Outside"}));
    const DrawCommand& deep = Of(frame, "Deep");
    ASSERT_TRUE(deep.clipped);
    EXPECT_EQ(deep.clip, Rect::MinMaxRect(210, 210, 250, 250));
    EXPECT_FALSE(Of(frame, "Outside").clipped);

    // A mask that leaves nothing of a child draws nothing of it.
    static_cast<RectTransform*>(inner->transform())->SetAnchoredPosition(Vector2(500, 500));
    EXPECT_EQ(Names(Build()), (std::vector<std::string>{"Outer", "Outside"}));
}

TEST_F(CanvasRenderingTest, GreyAndGradientMaterialsAndFadesColourTheCommands) {
    SampleScreen screen;
    Image* grey = screen.AddImage("Grey", {50, 50}, {10, 10}, Color::red);
    grey->SetMaterial(std::make_shared<Material>(Shader::Find("UI/Unlit/UIGray")));
    // A vertical two-row gradient: black at v = 0, white at v = 1, read through the second uv set.
    std::vector<std::uint8_t> rows = {0, 0, 0, 255, 255, 255, 255, 255};
    auto gradientTexture = std::make_shared<const Texture2D>("Gradient", 1, 2, rows);
    auto gradient = std::make_shared<Material>(Shader::Find("UI/Unlit/UITextGradientByTexture"));
    gradient->SetTexture("_GradientTex", gradientTexture);
    Image* painted = screen.AddImage("Painted", {150, 50}, {10, 10}, Color::white);
    painted->SetMaterial(gradient);
    Image* faded = screen.AddImage("Faded", {250, 50}, {10, 10}, Color::white);
    faded->SetCanvasAlpha(0.5f);
    faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    screen.AddImage("Gone", {350, 50}, {10, 10}, Color::white)
        ->gameObject()
        ->AddComponent<CanvasGroup>()
        ->alpha = 0;
    Text* label =
        screen.AddLabel("Label", {200, 400}, {200, 40}, "<color=red>Hi</color> you", 20, Color::white);
    label->SetMaterial(gradient);

    const RenderFrame frame = Build();
    EXPECT_EQ(Names(frame), (std::vector<std::string>{"Grey", "Painted", "Faded", "Label"}));
    const DrawCommand& g = Of(frame, "Grey");
    EXPECT_TRUE(g.grey);
    EXPECT_NEAR(g.vertices[0].color.r, 0.299f, 1e-5);
    EXPECT_NEAR(g.vertices[0].color.g, 0.299f, 1e-5);
    // Without a gradient modifier every uv1 is (0, 0): the gradient's first row.
    EXPECT_FLOAT_EQ(Of(frame, "Painted").vertices[0].color.r, 0.0f);
    EXPECT_FLOAT_EQ(Of(frame, "Faded").vertices[0].color.a, 0.25f);

    const DrawCommand& t = Of(frame, "Label");
    EXPECT_EQ(t.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(t.text, U"Hi you");
    EXPECT_FLOAT_EQ(t.fontSize, 20.0f);
    EXPECT_EQ(t.rect, Rect::MinMaxRect(100, 380, 300, 420));
    EXPECT_EQ(t.glyphCorners.size(), 5u); // one per visible character that is not a blank
    ASSERT_EQ(t.charColors.size(), 6u);
    EXPECT_EQ(t.charColors[0], Color(1, 0, 0, 1));
    EXPECT_EQ(t.charColors[2], Color::white);
}

TEST_F(CanvasRenderingTest, ColourTagsColourTheirCharacters) {
    SampleScreen screen;
    Text* text = screen.AddLabel("Label", {100, 100}, {100, 20}, "", 10, Color(1, 1, 1, 0.5f));
    struct Case {
        const char* text;
        std::vector<Color> colors;
    };
    const Color half(1, 1, 1, 0.5f);
    const Case cases[] = {
        {"ab", {half, half}},
        {"a<color=#00FF00>b</color>c", {half, Color(0, 1, 0, 0.5f), half}},
        {"<color=\"#FF000080\">a<color=yellow>b</color>c</color>",
         {Color(1, 0, 0, 128 / 255.0f * 0.5f), Color(1, 1, 0, 0.5f), Color(1, 0, 0, 128 / 255.0f * 0.5f)}},
        {"<color=nonsense>a</color></color>b", {half, half}}, // an unknown colour keeps the one around it
    };
    for (const Case& c : cases) {
        text->SetText(c.text);
        const auto colors = text->VisibleColors();
        ASSERT_EQ(colors.size(), c.colors.size()) << c.text;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            EXPECT_NEAR(colors[i].r, c.colors[i].r, 1e-4) << c.text << " at " << i;
            EXPECT_NEAR(colors[i].g, c.colors[i].g, 1e-4) << c.text << " at " << i;
            EXPECT_NEAR(colors[i].a, c.colors[i].a, 1e-4) << c.text << " at " << i;
        }
    }
    text->SetText("plain");
    EXPECT_TRUE(Build().commands.at(0).charColors.empty()) << "no tags: one colour for all";
}

TEST_F(CanvasRenderingTest, TextSizeFollowsTheCanvasScale) {
    SampleScreen screen;
    screen.canvas->transform()->SetLocalScale(Vector3(2, 2, 1));
    screen.AddLabel("Label", {10, 10}, {20, 10}, "x", 10, Color::white);
    EXPECT_FLOAT_EQ(Build().commands.at(0).fontSize, 20.0f);
}

TEST_F(CanvasRenderingTest, ACameraCanvasFillsItsCameraViewScaledToItsDesignAndIsHitWhereItIsDrawn) {
    // A camera over the middle half of a 400 x 800 screen: its view is 200 x 800 pixels from x = 100.
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->rect = Rect(0.25f, 0.0f, 0.5f, 1.0f);
    camera->nearClipPlane = 10.0f;
    camera->farClipPlane = 50.0f;
    camera->transform()->SetPosition(Vector3(-5000, -5000, -5000));
    // Nested in an overlay screen, placed before its content: it still fills the camera's view.
    SampleScreen screen;
    GameObject* back = screen.Place("Back", {7, 7}, {3, 3});
    screen.AddImage("Front", {200, 400}, {20, 20}, Color::red);
    auto* canvas = back->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->SetWorldCamera(camera);
    canvas->planeDistance = 49.0f;
    Image* fill = screen.AddImage("Fill", {0, 0}, {0, 0}, Color::blue, back->transform());
    auto* fillRect = static_cast<RectTransform*>(fill->transform());
    fillRect->SetAnchorMin(Vector2(0, 0));
    fillRect->SetAnchorMax(Vector2(1, 1));
    fillRect->SetSizeDelta(Vector2(0, 0));
    fillRect->SetAnchoredPosition(Vector2(0, 0));
    Image* mark = screen.AddImage("Mark", {0, 0}, {10, 10}, Color::green, back->transform());
    auto* markRect = static_cast<RectTransform*>(mark->transform());
    markRect->SetAnchorMin(Vector2(0.5f, 0.5f));
    markRect->SetAnchorMax(Vector2(0.5f, 0.5f));
    markRect->SetAnchoredPosition(Vector2(0, 0));
    auto* scaler = back->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(50, 400);

    // The design is 50 x 400: the view is 4 designs wide and 2 high; the factor blends the two in log scale.
    const struct {
        float match, factor;
    } cases[] = {{1.0f, 2.0f}, {0.0f, 4.0f}, {0.5f, 2.0f * std::sqrt(2.0f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match);
        scaler->matchWidthOrHeight = c.match;
        scaler->Handle();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.factor);
        const RenderFrame frame = Build();
        EXPECT_EQ(Names(frame), (std::vector<std::string>{"Fill", "Mark", "Front"}))
            << "drawn at the order of its screen, before the screen's later content";
        const Rect view = Bounds(Of(frame, "Fill"));
        EXPECT_NEAR(view.xMin(), 100, 0.01f);
        EXPECT_NEAR(view.xMax(), 300, 0.01f);
        EXPECT_NEAR(view.yMin(), 0, 0.01f);
        EXPECT_NEAR(view.yMax(), 800, 0.01f);
        const Rect m = Bounds(Of(frame, "Mark"));
        EXPECT_NEAR(m.center().x, 200, 0.01f);
        EXPECT_NEAR(m.center().y, 400, 0.01f);
        EXPECT_NEAR(m.width, 10 * c.factor, 0.01f) << "the scaler scales what the canvas draws";
    }

    // Hit where drawn: inside the camera's view the mark, left of it (x = 50) nothing of the canvas.
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    EventSystem* system = EventSystem::current();
    ASSERT_NE(system, nullptr);
    const auto hitNames = [&](Vector2 at) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : system->RaycastAll(at))
            names.push_back(hit.gameObject->name());
        return names;
    };
    EXPECT_EQ(hitNames({202, 398}), (std::vector<std::string>{"Front", "Mark", "Fill"}));
    EXPECT_EQ(hitNames({50, 400}), std::vector<std::string>{});

    // Its camera shows it only while on and with the plane inside the clip range.
    canvas->planeDistance = 60.0f;
    EXPECT_EQ(Names(Build()), std::vector<std::string>{"Front"}) << "beyond the far clip plane";
    canvas->planeDistance = 49.0f;
    camera->SetEnabled(false);
    EXPECT_EQ(Names(Build()), std::vector<std::string>{"Front"}) << "its camera off";
    EXPECT_EQ(hitNames({202, 398}), std::vector<std::string>{"Front"});
    camera->SetEnabled(true);
    EXPECT_EQ(Names(Build()).size(), 3u);
}

// An orthographic camera at `at` looking along +z, of the given depth.
Camera* Eye(const std::string& name, Vector3 at, float depth) {
    auto* camera = GameObject::Create(name)->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 10.0f;
    camera->nearClipPlane = 1.0f;
    camera->farClipPlane = 100.0f;
    camera->depth = depth;
    camera->transform()->SetPosition(at);
    return camera;
}

TEST_F(CanvasRenderingTest, CamerasDrawByDepthEachWithItsCanvasesAmongItsImagesAndOverlaysLast) {
    // Two cameras looking along +z at places far apart, so that each sees only its own images. The later
    // one (depth 1, enabled first) has a canvas on a plane 30 in front of it, between an image 40 away and
    // one 20 away.
    Camera* later = Eye("Later", {100, 0, -50}, 1.0f);
    Camera* earlier = Eye("Earlier", {0, 0, -50}, 0.0f);
    const auto image = [](const std::string& name, Vector3 at) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        object->AddComponent<SpriteRenderer>();
    };
    image("EarlierImage", {0, 0, 0});
    image("Far", {100, 0, -10});
    image("Near", {100, 0, -30});
    SampleScreen overlay(-1, "Overlay");
    overlay.AddImage("OverlayImage", {200, 400}, {20, 20}, Color::red);
    // The camera canvas sorts above the overlay, yet an overlay draws after every camera.
    SampleScreen backdrop(0, "Backdrop");
    backdrop.canvas->renderMode = RenderMode::ScreenSpaceCamera;
    backdrop.canvas->SetWorldCamera(later);
    backdrop.canvas->planeDistance = 30.0f;
    backdrop.AddImage("BackdropImage", {200, 400}, {400, 800}, Color::blue);

    const auto names = [](const std::vector<DrawCommand>& commands) {
        std::vector<std::string> out;
        for (const DrawCommand& c : commands)
            out.push_back(static_cast<const Component*>(c.source)->gameObject()->name());
        return out;
    };
    const struct Case {
        float earlierDepth;
        std::vector<std::string> world, commands;
    } cases[] = {
        // What comes before the first canvas stays under every canvas.
        {0.0f, {"EarlierImage", "Far"}, {"BackdropImage", "Near", "OverlayImage"}},
        {2.0f, {"Far"}, {"BackdropImage", "Near", "EarlierImage", "OverlayImage"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.earlierDepth);
        earlier->depth = c.earlierDepth;
        RenderFrame frame;
        RenderBackend::BuildCameras(frame);
        EXPECT_EQ(names(frame.world), c.world);
        EXPECT_EQ(names(frame.commands), c.commands);
    }
    // The canvases alone (as the screens are read): the camera canvas leads, the overlay follows.
    RenderFrame alone;
    CanvasRendering::Build(alone);
    EXPECT_EQ(names(alone.commands), (std::vector<std::string>{"BackdropImage", "OverlayImage"}));
    // A tap lands on what is drawn on top: the overlay, though the camera canvas sorts above it.
    std::vector<std::string> hit;
    for (const RaycastResult& r : EventSystem::RaycastAll({200, 400}))
        hit.push_back(r.gameObject->name());
    EXPECT_EQ(hit, (std::vector<std::string>{"OverlayImage", "BackdropImage"}));
}

// A canvas lying in the world (a mark on the map) is drawn in its camera's turn, in front of that camera's
// images: under a later camera's picture (a model view's background laid over the map) and under every
// overlay, even one of a lower sorting order, as the world it lies in is.
TEST_F(CanvasRenderingTest, AWorldCanvasIsDrawnWithItsCameraUnderALaterCamerasPictureAndTheOverlays) {
    Camera* world = Eye("World", {0, 0, -50}, 0.0f);
    world->gameObject()->SetTag("MainCamera");
    Camera* model = Eye("Model", {100, 0, -50}, 1.0f);
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<SpriteRenderer>();
    // The mark: a world canvas of 4 by 4 units on the world camera's ground, found by the main camera.
    GameObject* mark = GameObject::CreateUI("Mark");
    static_cast<RectTransform*>(mark->transform())->SetSizeDelta(Vector2(4.0f, 4.0f));
    mark->transform()->SetPosition({0, 0, -1});
    mark->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    mark->AddComponent<Image>()->color = Color::yellow;
    SampleScreen backdrop(0, "Backdrop");
    backdrop.canvas->renderMode = RenderMode::ScreenSpaceCamera;
    backdrop.canvas->SetWorldCamera(model);
    backdrop.canvas->planeDistance = 30.0f;
    backdrop.AddImage("BackdropImage", {200, 400}, {400, 800}, Color::blue);
    SampleScreen tags(-7, "Tags");
    tags.AddImage("TagImage", {200, 400}, {20, 20}, Color::red);

    const auto names = [](const std::vector<DrawCommand>& commands) {
        std::vector<std::string> out;
        for (const DrawCommand& c : commands)
            out.push_back(static_cast<const Component*>(c.source)->gameObject()->name());
        return out;
    };
    RenderFrame frame;
    RenderBackend::BuildCameras(frame);
    EXPECT_EQ(names(frame.world), std::vector<std::string>{"Ground"});
    EXPECT_EQ(names(frame.commands), (std::vector<std::string>{"Mark", "BackdropImage", "TagImage"}));

    // Its taps rank the same way: an overlay over it takes them.
    const CanvasRendering::CameraPlace place =
        CanvasRendering::PlaceOf(*mark->GetComponent<Canvas>(), Camera::DrawingOrder());
    EXPECT_EQ(place.camera, world);
    EXPECT_LT(place.rank, CanvasRendering::PlaceOf(*tags.canvas, Camera::DrawingOrder()).rank);
}

TEST_F(CanvasRenderingTest, AScalerLaysAnOverlayRootOverTheScreenAtItsFactor) {
    SampleScreen screen;
    Image* mark = screen.AddImage("Mark", {0, 0}, {50, 50}, Color::green);
    auto* markRect = static_cast<RectTransform*>(mark->transform());
    markRect->SetAnchorMin(Vector2(1, 1));
    markRect->SetAnchorMax(Vector2(1, 1));
    markRect->SetAnchoredPosition(Vector2(-25, -25));
    auto* scaler = screen.canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(200, 200);
    scaler->matchWidthOrHeight = 0.0f;
    scaler->Handle();
    // 400 pixels across a 200-unit design: twice the size, in the screen's top right corner.
    EXPECT_FLOAT_EQ(screen.canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(Bounds(Of(Build(), "Mark")), Rect::MinMaxRect(300, 700, 400, 800));
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 1.0f;
    scaler->Handle();
    EXPECT_EQ(Bounds(Of(Build(), "Mark")), Rect::MinMaxRect(350, 750, 400, 800));
}

TEST_F(CanvasRenderingTest, TheNullBackendTakesNoFramesAnInstalledOneTakesEach) {
    SampleScreen screen;
    screen.AddImage("A", {10, 10}, {4, 4}, Color::white);
    RenderBackend::Render(); // the null backend: nothing built, nothing to see
    auto recording = std::make_shared<RecordingRenderBackend>();
    RenderBackend::Set(recording);
    RenderBackend::Render();
    EXPECT_EQ(recording->presents, 1);
    EXPECT_EQ(recording->last.screenWidth, 400);
    EXPECT_EQ(recording->last.commands.size(), 1u);
}

TEST_F(CanvasRenderingTest, FrameLoopKeepsTheFrameRateAndEndsOnQuit) {
    auto recording = std::make_shared<RecordingRenderBackend>();
    RenderBackend::Set(recording);
    FrameLoop::Options options;
    options.targetFrameRate = 100;
    options.maxFrames = 5;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FrameLoop::Run(options), 5);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Five periods of 10 ms, slept rather than spun.
    EXPECT_GE(elapsed, std::chrono::milliseconds(45));
    EXPECT_EQ(recording->presents, 5);
    EXPECT_EQ(Time::frameCount(), 5);

    int pumps = 0;
    options.maxFrames = 0;
    EXPECT_EQ(FrameLoop::Run(options,
                             [&] {
                                 if (++pumps == 3) Application::Quit();
                                 return true;
                             }),
              2);
    EXPECT_EQ(FrameLoop::Run(options), 0) << "a quit request stays until someone clears it";
    Application::quitRequested = false;
    EXPECT_EQ(FrameLoop::Run(options, [] { return false; }), 0);
    EXPECT_EQ(FrameLoop::Period(0), FrameLoop::Period(30));
}

// While the loop is told to hurry, frames follow one another with the short pause instead of the period;
// once it is not, the period comes back.
TEST_F(CanvasRenderingTest, AHurriedFrameLoopPausesBrieflyInsteadOfAWholePeriod) {
    FrameLoop::Options options;
    options.targetFrameRate = 2; // half a second a frame
    options.maxFrames = 6;
    int asked = 0;
    options.hurry = [&] { return ++asked <= 5; };
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FrameLoop::Run(options), 6);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(asked, 6) << "asked once after each frame";
    // Five hurried frames and one whole period after the sixth (which the loop still sleeps).
    EXPECT_GE(elapsed, std::chrono::milliseconds(450));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1400)) << "six paced frames would take three seconds";
}

// A wake from another thread ends a hurried pause, never a paced one: the window keeps its frame rate
// however often results arrive.
TEST_F(CanvasRenderingTest, AWakeEndsOnlyAHurriedPause) {
    std::atomic<bool> stop{false};
    std::thread waker([&] {
        while (!stop.load()) {
            FrameLoop::Wake();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    FrameLoop::Options options;
    options.targetFrameRate = 4; // a quarter of a second a frame
    options.maxFrames = 4;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FrameLoop::Run(options), 4);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
    options.maxFrames = 200;
    options.hurry = [] { return true; };
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(FrameLoop::Run(options), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    stop = true;
    waker.join();

    // Without wakes a hurried loop runs a few frames at once, then pauses before each (it never spins).
    options.maxFrames = 104;
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(FrameLoop::Run(options), 104);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
}

TEST_F(CanvasRenderingTest, InputModuleTurnsTouchesAndTheMouseIntoClicks) {
    SampleScreen screen;
    auto* button =
        screen.AddImage("Button", {100, 100}, {50, 50}, Color::red)->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    GameObject* systemObject = GameObject::Create("EventSystem");
    systemObject->AddComponent<EventSystem>();
    systemObject->AddComponent<StandaloneInputModule>();
    InputScript s;
    s.TouchBegin(0, {100, 100});
    Frames(1);
    s.Next();
    s.TouchEnd(0);
    Frames(1);
    s.Next();
    EXPECT_EQ(clicks, 1);

    s.MouseMove({110, 110});
    s.MouseDown();
    Frames(1);
    s.Next();
    s.MouseMove({300, 300}); // released away from the button: no click
    s.MouseUp();
    Frames(1);
    s.Next();
    EXPECT_EQ(clicks, 1);
    s.MouseMove({90, 90});
    s.MouseDown();
    s.MouseUp(); // down and up in one frame still click
    Frames(1);
    s.Next();
    EXPECT_EQ(clicks, 2);
}

} // namespace
