#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/Quaternion.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Mask.h"
#include "tests/support/MotorTest.h"
#include "tests/support/SampleScreen.h"

// Under a private X server without a screen (scripts/with-xvfb.sh): a frame of many kinds of widgets side
// by side, read back whole and compared with the frame this drawing code has always made, pixel for pixel
// (a digest of every pixel), however the window groups its draw calls.

namespace {

using namespace Motor;
using MotorTest::SampleScreen;

// FNV-1a over the bytes.
std::uint64_t Digest(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(std::uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

class SdlWindowFrameTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(SdlWindow::DisplayPresent()) << "run under scripts/with-xvfb.sh";
        SdlWindowOptions options;
        options.designWidth = 360;
        options.designHeight = 640;
        options.software = true;
        options.title = "Skarvo frame test";
        std::string error;
        window = SdlWindow::Open(options, &error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_EQ(window->width(), 360);
        ASSERT_EQ(window->height(), 640);
        RenderBackend::Set(std::shared_ptr<IRenderBackend>(std::shared_ptr<void>(), window.get()));
    }
    void TearDown() override {
        RenderBackend::Set(nullptr);
        EngineTest::TearDown();
        window.reset();
    }

    std::uint64_t FrameDigest() {
        window->PumpEvents();
        Runtime::Tick(1.0f / 30.0f);
        RenderBackend::Render();
        pixels = window->ReadPixels(0, 0, window->width(), window->height());
        return Digest(pixels);
    }

    // The last frame as a PPM picture in the temporary folder, to look at when the digest differs.
    std::string SaveFrame() const {
        const auto file = std::filesystem::temp_directory_path() /
                          ("skarvo-mixed-frame-" + std::to_string(::getpid()) + ".ppm");
        std::ofstream out(file, std::ios::binary);
        out << "P6\n" << window->width() << " " << window->height() << "\n255\n";
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            out.write(reinterpret_cast<const char*>(&pixels[i]), 3);
        return file.string();
    }

    std::vector<std::uint8_t> pixels;

    std::unique_ptr<SdlWindow> window;
};

// A texture whose every texel differs (so a texel taken one off shows), some of them see-through or
// empty, cut into sprites of `cell` pixels.
std::vector<std::shared_ptr<const Sprite>> PatternAtlas(int cells, int cell, int seed) {
    const int w = cells * cell;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(cell) * 4);
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                     static_cast<std::size_t>(x)) *
                                    4];
            p[0] = static_cast<std::uint8_t>(x * 37 + seed * 11);
            p[1] = static_cast<std::uint8_t>(y * 53 + x * 7);
            p[2] = static_cast<std::uint8_t>((x ^ y) * 29 + seed);
            const int k = (x * 3 + y * 5 + seed) % 7;
            p[3] = static_cast<std::uint8_t>(k == 0 ? 0 : k == 1 ? 90 : k == 2 ? 200 : 255);
        }
    auto texture =
        std::make_shared<const Texture2D>("Pattern" + std::to_string(seed), w, cell, std::move(rgba));
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (int i = 0; i < cells; ++i)
        sprites.push_back(std::make_shared<const Sprite>(
            "Pattern" + std::to_string(i), texture,
            Rect(static_cast<float>(i * cell), 0, static_cast<float>(cell), static_cast<float>(cell))));
    return sprites;
}

// Sprites of two atlases at whole and fractional sizes and places, tinted and faded; plain images, opaque
// and see-through; labels of one colour and of several; a grey sprite, a turned one, filled ones and a
// masked group, in an order that changes texture often.
void BuildMixedScreen(const SampleScreen& screen) {
    const auto icons = SampleScreen::Atlas({Color::red, Color::green, Color::blue, Color(1, 1, 0, 0.5f)}, 16);
    const auto badges = SampleScreen::Atlas({Color(1, 0.5f, 0, 1), Color(0.5f, 0, 1, 1), Color::white}, 8);
    screen.AddImage("Background", {180, 320}, {360, 640}, Color(0.1f, 0.15f, 0.2f, 1));
    for (int i = 0; i < 48; ++i) {
        const float col = static_cast<float>(i % 6), row = static_cast<float>(i / 6);
        const Vector2 centre(30.0f + col * 58.3f, 40.0f + row * 43.7f);
        screen.AddImage("Panel" + std::to_string(i), centre, {52.5f, 39.25f},
                        Color(0.3f, 0.35f, 0.4f, i % 3 == 0 ? 0.75f : 1.0f));
        Image* icon = screen.AddImage("Icon" + std::to_string(i), centre + Vector2(-12, 6), {17.0f + col, 16},
                                      Color(1, 1, 1, i % 4 == 0 ? 0.6f : 1.0f));
        icon->SetSprite(icons[static_cast<std::size_t>(i) % icons.size()]);
        Image* badge = screen.AddImage("Badge" + std::to_string(i), centre + Vector2(14.5f, 8.25f),
                                       {9.5f, 9.5f}, i % 5 == 0 ? Color(0.5f, 1, 0.5f, 1) : Color::white);
        badge->SetSprite(badges[static_cast<std::size_t>(i) % badges.size()]);
        if (i % 2 == 0)
            screen.AddImage("Icon2_" + std::to_string(i), centre + Vector2(8, -8), {16, 16}, Color::white)
                ->SetSprite(icons[static_cast<std::size_t>(i + 1) % icons.size()]);
        if (i % 3 == 1)
            screen.AddLabel("Label" + std::to_string(i), centre + Vector2(0, -12), {50, 14},
                            std::to_string(i * 137), 10,
                            i % 2 == 0 ? Color::white : Color(1, 0.9f, 0.3f, 0.8f));
    }
    screen.AddLabel("Title", {180, 420}, {340, 40}, "Mixed <color=#ff8000>widgets</color>\nsecond line", 18,
                    Color::white);
    screen.AddLabel("Plain", {180, 470}, {340, 30}, "One colour, two words", 16, Color(0.7f, 0.9f, 1, 1));

    Image* grey = screen.AddImage("Grey", {40, 520}, {30, 30}, Color::white);
    grey->SetSprite(icons[0]);
    grey->SetMaterial(std::make_shared<Material>(Shader::Find("UI/Unlit/UIGray")));
    Image* turned = screen.AddImage("Turned", {100, 520}, {30, 20}, Color::white);
    turned->SetSprite(badges[1]);
    turned->transform()->SetLocalRotation(Quaternion::Euler(Vector3(0, 0, 30)));
    Image* filled = screen.AddImage("Filled", {160, 520}, {40, 20}, Color::white);
    filled->SetSprite(icons[2]);
    filled->type = Image::Type::Filled;
    filled->SetFillAmount(0.6f);
    Image* radial = screen.AddImage("Radial", {220, 520}, {30, 30}, Color(1, 0.5f, 0.5f, 1));
    radial->type = Image::Type::Filled;
    radial->fillMethod = Image::FillMethod::Radial360;
    radial->SetFillAmount(0.7f);
    Image* mask = screen.AddImage("Mask", {300, 560}, {60, 60}, Color(0.2f, 0.2f, 0.2f, 1));
    mask->gameObject()->AddComponent<Mask>();
    for (int i = 0; i < 4; ++i)
        screen
            .AddImage("Clipped" + std::to_string(i), {280.0f + 15.0f * static_cast<float>(i), 585}, {24, 24},
                      Color::white, mask->transform())
            ->SetSprite(icons[static_cast<std::size_t>(i)]);
    screen.AddLabel("ClippedLabel", {300, 540}, {120, 20}, "clipped text", 14, Color::white,
                    mask->transform());
    screen.AddImage("Over", {180, 600}, {300.5f, 12.5f}, Color(0, 0.6f, 1, 0.5f));

    // Patterned sprites at their own size, larger, smaller and between pixels, tinted, faded and grey,
    // over see-through plain squares and bars of many sizes.
    const auto patterns = PatternAtlas(3, 12, 1);
    const auto small = PatternAtlas(2, 5, 4);
    for (int i = 0; i < 36; ++i) {
        const float col = static_cast<float>(i % 9), row = static_cast<float>(i / 9);
        const Vector2 centre(22.0f + col * 38.5f, 250.0f + row * 33.0f);
        const float side = 8.0f + static_cast<float>(i % 11) * 2.5f;
        screen.AddImage(
            "Square" + std::to_string(i), centre, {side, side},
            Color(0.9f, 0.3f + 0.02f * static_cast<float>(i), 0.2f, 0.15f + 0.02f * static_cast<float>(i)));
        const float sizes[6] = {12, 12, 30, 7, 17.5f, 25.25f};
        const float size = sizes[i % 6];
        const Vector2 offset =
            i % 6 == 0 ? Vector2(0, 0)
                       : Vector2(0.5f * static_cast<float>(i % 3), 0.25f * static_cast<float>(i % 4));
        const Color tints[4] = {Color::white, Color(1, 1, 1, 0.55f), Color(0.4f, 0.9f, 1, 1),
                                Color(1, 0.5f, 0.8f, 0.7f)};
        Image* sprite = screen.AddImage("Pattern" + std::to_string(i), centre + offset,
                                        {size, size * (i % 5 == 0 ? 0.6f : 1.0f)}, tints[i % 4]);
        sprite->SetSprite(i % 4 == 3 ? small[static_cast<std::size_t>(i) % small.size()]
                                     : patterns[static_cast<std::size_t>(i) % patterns.size()]);
        if (i % 7 == 2) sprite->SetMaterial(std::make_shared<Material>(Shader::Find("UI/Unlit/UIGray")));
    }
    screen.AddImage("Edge", {0, 100}, {13.5f, 40}, Color(0.2f, 1, 0.2f, 0.6f))->SetSprite(patterns[1]);
}

TEST_F(SdlWindowFrameTest, AMixedFrameIsDrawnPixelForPixelAsBefore) {
    SampleScreen screen;
    BuildMixedScreen(screen);
    const std::uint64_t first = FrameDigest();
    EXPECT_EQ(Hex(first), "6443d16d54683f7f") << "the frame: " << SaveFrame();
    // Drawn again from what the window keeps (textures and text), the frame is the same.
    EXPECT_EQ(Hex(FrameDigest()), Hex(first));
}

} // namespace
