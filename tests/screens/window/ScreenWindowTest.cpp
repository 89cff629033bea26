#include <string>

#include "net/connection/Routes.h"
#include "tests/screens/RankingScreen.h"
#include "tests/support/WindowScreenFixture.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

class ScreenWindowTest : public WindowScreenFixture {};

TEST_F(ScreenWindowTest, TheScreenIsDrawnInTheWindowAndAClickOnItsButtonSends) {
    AddTemplate(RankingScreen::Path, RankingScreen::Template);
    auto* screen = Open<RankingScreen>(RankingScreen::Path, Hub().Rank());
    ASSERT_NE(screen, nullptr);
    Frame();
    const Motor::Vector2 button = CentreOf("Group/Btn_Refresh");
    EXPECT_EQ(button, Motor::Vector2(WindowWidth / 2.0f, WindowHeight / 2.0f));
    EXPECT_TRUE(PixelAt(button).Near({230, 26, 26})) << "the button: " << PixelAt(button);
    // Beyond the button's 100 x 100 the screen's dark blue background shows.
    const Rgb beside = PixelAt(button + Motor::Vector2(70, 0));
    EXPECT_TRUE(beside.Near({0, 0, 128})) << "beside the button: " << beside;

    Requests().Clear();
    Tap("Group/Btn_Refresh");
    EXPECT_EQ(Requests().To(Routes::Rank::GetTopAndMyRanking).size(), 1u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
