// The immediate-mode GUI: clicks, groups, scroll views and its pass in the frame.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GUI.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/FontMetrics.h"
#include "tests/support/MotorTest.h"

namespace Motor {
namespace {

class GUITest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(400, 800);
    }
    // A release of the left button at a point given with the origin at the top left.
    static void ClickAt(float x, float y) {
        Input::mousePosition = Vector3(x, 800.0f - y, 0.0f);
        Input::mouseUp[0] = true;
    }
};

TEST_F(GUITest, OneClickGoesToTheFirstControlUnderIt) {
    std::vector<std::string> pressed;
    auto pass = GUI::AddPass([&] {
        if (GUI::Button(Rect(10, 10, 100, 40), "first")) pressed.push_back("first");
        // Overlaps the first: the click is used up already.
        if (GUI::Button(Rect(50, 20, 100, 40), "second")) pressed.push_back("second");
        if (GUI::Button(Rect(10, 100, 100, 40), "third")) pressed.push_back("third");
    });
    GUI::RunPass();
    EXPECT_TRUE(pressed.empty());
    ClickAt(60, 30);
    GUI::RunPass();
    EXPECT_EQ(std::vector<std::string>{"first"}, pressed);
    // The frame's edges are cleared by the input frame; a pass between frames sees no new click.
    Input::EndFrame();
    GUI::RunPass();
    EXPECT_EQ(1u, pressed.size());
    // The pass runs in the frame, after the updates.
    ClickAt(20, 120);
    Runtime::Tick(0.02f);
    EXPECT_EQ((std::vector<std::string>{"first", "third"}), pressed);
}

// The window gives the left button also as a touch; a quick click (down and up in one frame) ends that touch
// a frame after the button's release. Button and touch are one press: one click, in either frame order.
TEST_F(GUITest, TheMouseAndTheTouchItIsGivenAsAreOneClick) {
    int pressed = 0;
    auto pass = GUI::AddPass([&] {
        if (GUI::Button(Rect(10, 10, 100, 40), "add")) ++pressed;
    });
    const Vector2 at(60, 800.0f - 30);
    // Quick: the release and the touch's start in one frame, the touch's end in the next.
    ClickAt(60, 30);
    Input::touches.push_back(Touch{0, at, Vector2(), TouchPhase::Began});
    Runtime::Tick(0.02f);
    Input::EndFrame();
    Input::touches.back().phase = TouchPhase::Ended;
    Runtime::Tick(0.02f);
    Input::EndFrame();
    EXPECT_EQ(pressed, 1) << "a quick click";
    // Slow: the release and the touch's end in one frame.
    Input::touches.push_back(Touch{0, at, Vector2(), TouchPhase::Began});
    Runtime::Tick(0.02f);
    Input::EndFrame();
    ClickAt(60, 30);
    Input::touches.back().phase = TouchPhase::Ended;
    Runtime::Tick(0.02f);
    Input::EndFrame();
    EXPECT_EQ(pressed, 2) << "a slow click";
    Runtime::Tick(0.02f);
    EXPECT_EQ(pressed, 2);
}

TEST_F(GUITest, GroupsOffsetAndClipAndAScrollViewHidesWhatIsScrolledAway) {
    Vector2 scroll{};
    int hits = 0;
    auto pass = GUI::AddPass([&] {
        GUI::BeginGroup(Rect(100, 100, 200, 200));
        scroll = GUI::BeginScrollView(Rect(0, 0, 200, 200), scroll, Rect(0, 0, 180, 1000));
        if (GUI::Button(Rect(0, 0, 180, 50), "top")) ++hits;
        GUI::Button(Rect(0, 900, 180, 50), "bottom");
        GUI::EndScrollView();
        GUI::EndGroup();
    });
    GUI::RunPass();
    const auto find = [](const std::string& text) {
        for (const auto& control : GUI::Controls())
            if (control.text == text) return control;
        return GUI::Control{};
    };
    EXPECT_FLOAT_EQ(100.0f, find("top").rect.x);
    EXPECT_FLOAT_EQ(100.0f, find("top").rect.y);
    EXPECT_TRUE(find("top").visible);
    EXPECT_FALSE(find("bottom").visible);
    // Outside the group nothing inside it is hit.
    ClickAt(50, 110);
    GUI::RunPass();
    EXPECT_EQ(0, hits);

    // The wheel over the view scrolls it, never past the content's end.
    Input::mouseUp[0] = false;
    Input::mousePosition = Vector3(150, 800.0f - 150, 0);
    Input::mouseScrollDelta = Vector2(0, -100 * Input::kWheelNotch);
    GUI::RunPass();
    EXPECT_FLOAT_EQ(800.0f, scroll.y);
    Input::mouseScrollDelta = Vector2(0, 0);
    GUI::RunPass();
    EXPECT_TRUE(find("bottom").visible);
    EXPECT_FALSE(find("top").visible);
    ClickAt(150, 110); // where "top" was: scrolled away, not pressed
    GUI::RunPass();
    EXPECT_EQ(0, hits);
}

// A caption wider than its control is drawn smaller, whole within the control's sides; one that fits keeps
// the skin's size.
TEST_F(GUITest, ACaptionTooWideForItsControlIsDrawnSmallerToFit) {
    GUI::skin().button.fontSize = 24;
    GUI::skin().label.fontSize = 24;
    const std::string longCaption = "Alliance Storehouse (Lv.1) - upgrade Alliance Capital first";
    auto pass = GUI::AddPass([&] {
        GUI::Button(Rect(0, 0, 300, 40), "Reset");
        GUI::Button(Rect(0, 50, 300, 40), longCaption);
        GUI::Label(Rect(0, 100, 300, 40), longCaption);
    });
    GUI::RunPass();
    const auto& controls = GUI::Controls();
    ASSERT_EQ(controls.size(), 3u);
    EXPECT_EQ(controls[0].fontSize, 24);
    for (std::size_t i = 1; i < 3; ++i) {
        ASSERT_LT(controls[i].fontSize, 24) << i;
        float wide = 0.0f;
        for (const char c : longCaption)
            wide += FontMetrics::Current().Advance(static_cast<char32_t>(c),
                                                   static_cast<float>(controls[i].fontSize));
        EXPECT_LE(wide, controls[i].rect.width) << i;
    }
    GUI::Reset();
}

TEST_F(GUITest, ADrawerGoesWithItsHandleAndAFailingOneIsLogged) {
    int draws = 0;
    {
        auto pass = GUI::AddPass([&] { ++draws; });
        auto failing = GUI::AddPass([] { throw std::runtime_error("broken drawer"); });
        GUI::RunPass();
        EXPECT_EQ(1, draws);
    }
    GUI::RunPass();
    EXPECT_EQ(1, draws);
    EXPECT_TRUE(GUI::Commands().empty());
}

} // namespace
} // namespace Motor
