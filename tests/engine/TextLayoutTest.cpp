#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/ui/CanvasRendering.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "engine/ui/VertexHelper.h"
#include "tests/support/MotorTest.h"
#include "tests/support/SampleScreen.h"

namespace {

using namespace Motor;
using MotorTest::SampleScreen;

// The laid-out lines as text (UTF-32, each line's characters as drawn).
std::vector<std::u32string> Lines(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    std::u32string joined = layout.Joined();
    // Starts with one empty line, so an empty layout gives one entry, and "Go on\n\nnow" gives
    // three with an empty one in the middle.
    lines.emplace_back();
    for (char32_t c : joined) {
        if (c == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

class TextLayoutTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A screen of 400 x 800 has its middle at (200, 400), the point at which most labels below
        // are centred.
        Screen::SetResolution(400, 800);
    }
    void TearDown() override {
        // Drops metrics that a test installed. They are global, so without this the next test
        // would measure with them and its character counts would no longer hold.
        FontMetrics::Set(nullptr);
        EngineTest::TearDown();
    }
};

// The stand-in font: a character is half its size wide, a line its size high; at 20 pixels a character
// is 10 wide.
TEST_F(TextLayoutTest, LinesWrapAtSpacesBetweenCjkCharactersAndInsideAWordOnlyWhenItAloneIsTooWide) {
    SampleScreen screen;
    struct Case {
        const char* text;
        float width;
        HorizontalWrapMode mode;
        std::vector<std::u32string> lines;
    };
    // At size 20 a width of 120 holds 12 characters, exactly "Fine weather"; "for the harvest" has
    // 15 and breaks again. A width of 50 cuts the single long word after five characters. In the
    // Korean case 30 holds three: the fourth would be the one after the space, so the line ends at
    // the space, and the remaining five characters split as three and two.
    const Case cases[] = {
        {"Fine weather for the harvest",
         120,
         HorizontalWrapMode::Wrap,
         {U"Fine weather", U"for the", U"harvest"}},
        {"Abcdefghijkl", 50, HorizontalWrapMode::Wrap, {U"Abcde", U"fghij", U"kl"}},
        {"식량 목재철마나", 30, HorizontalWrapMode::Wrap, {U"식량", U"목재철", U"마나"}},
        {"Go on\n\nnow", 200, HorizontalWrapMode::Wrap, {U"Go on", U"", U"now"}},
        {"Fine weather for the harvest",
         120,
         HorizontalWrapMode::Overflow,
         {U"Fine weather for the harvest"}},
    };
    for (const Case& c : cases) {
        Text* text = screen.AddLabel("Label", {200, 400}, {c.width, 400}, c.text, 20, Color::white);
        text->horizontalOverflow = c.mode;
        const TextLayout& layout = text->Layout();
        EXPECT_EQ(Lines(layout), c.lines) << c.text;
        if (c.mode == HorizontalWrapMode::Wrap) {
            // Checked for wrapped labels alone: the overflowing one is 28 characters on one line,
            // 280 wide in a box of 120.
            for (const TextLine& line : layout.lines)
                EXPECT_LE(line.width, c.width) << c.text;
        }
        // The labels share one screen and one place, so a finished one is switched off before the
        // next case adds its own.
        text->gameObject()->SetActive(false);
    }
}

TEST_F(TextLayoutTest, TruncationDropsTheLinesBelowTheBoxButKeepsTheFirst) {
    SampleScreen screen;
    struct Case {
        float height;
        VerticalWrapMode mode;
        std::size_t lines;
    };
    // "Fine weather for the harvest" in 120 wide at 20: three lines of 20.
    const Case cases[] = {
        {45, VerticalWrapMode::Truncate, 2},
        {60, VerticalWrapMode::Truncate, 3},
        {12, VerticalWrapMode::Truncate, 1},
        {12, VerticalWrapMode::Overflow, 3},
    };
    // A box 45 high has room for two whole lines of 20, and 60 holds exactly three. At 12 not even
    // one line fits, yet truncation leaves the first; with Overflow the height is not applied and
    // the three lines stay.
    for (const Case& c : cases) {
        Text* text = screen.AddLabel("Label", {200, 400}, {120, c.height}, "Fine weather for the harvest", 20,
                                     Color::white);
        text->verticalOverflow = c.mode;
        EXPECT_EQ(text->Layout().lines.size(), c.lines) << c.height;
        text->gameObject()->SetActive(false);
    }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsWithinItsBounds) {
    SampleScreen screen;
    Text* text =
        screen.AddLabel("Label", {200, 400}, {120, 40}, "Fine weather for the harvest", 30, Color::white);
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 4;
    text->resizeTextMaxSize = 40;
    // A layout fits when its total height and the width of each line stay within the 120 x 40 box.
    // The width test matters as well, because a word too long for the box could stand on few
    // enough lines.
    auto fits = [&](const TextLayout& layout) {
        if (layout.height() > 40.0f) return false;
        for (const TextLine& line : layout.lines)
            if (line.width > 120.0f) return false;
        return true;
    };
    // Worked out by hand this is 16: 15 characters of 8 fill the 120, giving "Fine weather" and
    // "for the harvest", 32 high. At 17 a line holds 14, so three lines are needed and they are 51
    // high.
    const int chosen = text->Layout().fontSize;
    EXPECT_TRUE(fits(text->Layout())) << chosen;
    // One size larger does not fit (laid out at a fixed size without truncation to see it).
    text->resizeTextForBestFit = false;
    // With truncation left on, the third line at size 17 would be dropped and the remaining 34
    // would seem to fit.
    text->verticalOverflow = VerticalWrapMode::Overflow;
    text->fontSize = chosen + 1;
    EXPECT_FALSE(fits(text->Layout())) << chosen + 1;
    // A short text takes the largest size; a long one that fits at no size takes the smallest, truncated.
    text->verticalOverflow = VerticalWrapMode::Truncate;
    text->resizeTextForBestFit = true;
    // At the upper bound of 40 the two characters are 40 wide and 40 high, so the bound decides
    // and not the box.
    text->SetText("Go");
    EXPECT_EQ(text->Layout().fontSize, 40);
    // A word is made smaller rather than broken: two halves of "Abundance" would fit 120 x 80 at 40, the
    // whole word fits one line at 26 (9 characters of 13).
    Text* word = screen.AddLabel("Word", {200, 200}, {120, 80}, "Abundance", 30, Color::white);
    word->resizeTextForBestFit = true;
    word->resizeTextMinSize = 10;
    word->resizeTextMaxSize = 40;
    // At 27 the nine characters would take 121.5 of the 120 available; at 26 they take 117.
    EXPECT_EQ(word->Layout().fontSize, 26);
    EXPECT_EQ(word->Layout().lines.size(), 1u);
    text->SetText(std::string(200, 'a'));
    // At size 10 a line holds 24 characters, so 200 need nine lines, 90 high. That is the lower
    // bound, so the size stays at 10 and the lines past a height of 40 are cut.
    text->resizeTextMinSize = 10;
    EXPECT_EQ(text->Layout().fontSize, 10);
    EXPECT_LE(text->Layout().height(), 40.0f);
}

TEST_F(TextLayoutTest, AWrappedLabelDrawsEveryCharacterInsideItsBoxAndTheFrameCarriesItsLines) {
    SampleScreen screen;
    Text* text = screen.AddLabel("Bubble", {200, 400}, {120, 60},
                                 "Fine <color=red>weather</color> for the harvest", 20, Color::white);
    VertexHelper vh;
    text->PopulateMesh(vh);
    // The label's box in screen coordinates: 120 x 60 around (200, 400). The vertices are local,
    // so the label's position is added before they are compared.
    const Rect box = Rect::MinMaxRect(140, 370, 260, 430);
    ASSERT_GT(vh.currentVertCount(), 0);
    for (const UIVertex& v : vh.vertices()) {
        const Vector3 p = v.position; // local: the rectangle is centred on its pivot
        EXPECT_GE(p.x + 200, box.xMin() - 0.01f);
        EXPECT_LE(p.x + 200, box.xMax() + 0.01f);
        EXPECT_GE(p.y + 400, box.yMin() - 0.01f);
        EXPECT_LE(p.y + 400, box.yMax() + 0.01f);
    }
    RenderFrame frame;
    CanvasRendering::Build(frame);
    ASSERT_EQ(frame.commands.size(), 1u);
    const DrawCommand& cmd = frame.commands[0];
    EXPECT_EQ(cmd.text, U"Fine weather\nfor the\nharvest");
    EXPECT_FLOAT_EQ(cmd.lineHeight, 20.0f);
    // One colour per character of the joined text, line breaks included. This is asserted first
    // because the checks below index into the array.
    ASSERT_EQ(cmd.charColors.size(), cmd.text.size());
    // The tags are gone from the drawn text, so "Fine " takes indices 0 to 4. The first line ends
    // at 11 and its line break is 12.
    EXPECT_EQ(cmd.charColors[5], Color(1, 0, 0, 1)); // the "w" of the coloured word
    EXPECT_EQ(cmd.charColors[13], Color::white);     // the "f" on the second line
}

// Other metrics (the window's fonts) change the layout: a layout made with the old ones is not kept.
TEST_F(TextLayoutTest, TheInstalledMetricsMeasureTheLayout) {
    struct Wide final : IFontMetrics {
        float Advance(char32_t, float pixels) const override { return pixels; }
        float LineHeight(float pixels) const override { return pixels * 1.5f; }
    };
    SampleScreen screen;
    Text* text = screen.AddLabel("Label", {200, 400}, {100, 200}, "abcdefgh", 20, Color::white);
    EXPECT_EQ(text->Layout().lines.size(), 1u);
    FontMetrics::Set(std::make_shared<Wide>());
    // Each character is now 20 wide, so five fill the 100.
    EXPECT_EQ(Lines(text->Layout()), (std::vector<std::u32string>{U"abcde", U"fgh"}));
    EXPECT_FLOAT_EQ(text->Layout().lineHeight, 30.0f);
    // The preferred width is that of the unwrapped text, 8 x 20, although the label itself is 100
    // wide.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 160.0f);
}

TEST_F(TextLayoutTest, TemplatesSetTheOverflowBestFitAndAlignmentByNumberOrName) {
    // The template names its component by the string "Text", so the types are registered before it
    // is used.
    RegisterUITypes();
    auto prefab = Prefab::Parse(R"({"name": "Tag", "ui": true, "rect": {"size": [100, 40]}, "components": [
        {"type": "Text", "fields": {"text": "x", "alignment": "MiddleRight", "horizontalOverflow": "Overflow",
         "verticalOverflow": 1, "resizeTextForBestFit": true, "resizeTextMinSize": 12, "resizeTextMaxSize": 30,
         "lineSpacing": 1.25}}]})",
                                "UI_Prefabs/Test/Tag");
    ASSERT_NE(prefab, nullptr);
    GameObject* copy = prefab->Instantiate();
    auto* text = copy->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleRight);
    EXPECT_EQ(text->horizontalOverflow, HorizontalWrapMode::Overflow);
    // Given as the number 1 in the template, while the horizontal mode above was given by name.
    EXPECT_EQ(text->verticalOverflow, VerticalWrapMode::Overflow);
    EXPECT_TRUE(text->resizeTextForBestFit);
    EXPECT_EQ(text->resizeTextMinSize, 12);
    EXPECT_EQ(text->resizeTextMaxSize, 30);
    EXPECT_FLOAT_EQ(text->lineSpacing, 1.25f);
}

} // namespace
