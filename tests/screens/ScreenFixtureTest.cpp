#include <memory>
#include <string>
#include <vector>

#include "controllers/RankController.h"
#include "core/EventArgs.h"
#include "data/RankingTrait.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "model/records/RankingEntity.h"
#include "net/connection/Routes.h"
#include "tests/screens/RankingScreen.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::RankController;

class ScreenFixtureTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        AddTemplate(RankingScreen::Path, RankingScreen::Template);
    }
    // The text of a label node of the newest screen.
    std::string TextAt(std::string_view path) const {
        Motor::Transform* node = Node(path);
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
};

TEST_F(ScreenFixtureTest, ATapOnTheScreensButtonSendsItsRequestAndTheReplyReachesTheScreen) {
    auto* screen = Open<RankingScreen>(RankingScreen::Path, Hub().Rank());
    ASSERT_NE(screen, nullptr);
    Requests().Clear();

    EXPECT_EQ(CentreOf("Group/Btn_Refresh"), Motor::Vector2(ScreenWidth / 2.0f, ScreenHeight / 2.0f));
    Tap("Group/Btn_Refresh");
    const auto sent = Requests().To(Routes::Rank::GetTopAndMyRanking);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Arg<int32_t>(0), static_cast<int32_t>(RankingScreen::Shown));

    // The answer comes as a notice; the screen shows the player's place. The clock only moves when told.
    const DateTime sentAt = Clock();
    Requests().Notice(Notices::Rank::ReceivedTopListAndMyRanking, RankController::TopList{}, int32_t{7});
    Frame();
    EXPECT_EQ(TextAt("Group/MyRank"), "7");
    Advance(1.5);
    EXPECT_EQ(Clock().Ticks() - sentAt.Ticks(), 15'000'000);
    EXPECT_EQ(TimeHelper::UtcNow(), Clock()) << "the game clock is the pinned one";

    // A tap beside the button, or on a hidden one, reaches nothing.
    Requests().Clear();
    TapAt(CentreOf("Group/Btn_Refresh") + Motor::Vector2(0, 300));
    Node("Group/Btn_Refresh")->gameObject()->SetActive(false);
    Tap("Group/Btn_Refresh");
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(ScreenFixtureTest, AScreenDestroyedWhileItsEventFiresIsNeverReached) {
    auto& rank = Hub().Rank();
    auto* first = Open<RankingScreen>(RankingScreen::Path, rank);
    auto* second = Open<RankingScreen>(RankingScreen::Path, rank);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    const int32_t before = rank.rankingHandler.Count();
    // The first screen closes the second as the event reaches it, the way a "close the others" screen does.
    Motor::Ref<RankingScreen> closed = second;
    first->onRanking = [closed](int32_t) {
        if (closed) Motor::Object::Destroy(closed->gameObject());
    };

    rank.ProcessReceivedTopListAndMyRanking({}, 3);
    EXPECT_EQ(first->rankings, 1);
    EXPECT_EQ(second->rankings, 0) << "a destroyed screen was reached";
    Frame(); // the engine releases the destroyed screen
    EXPECT_EQ(rank.rankingHandler.Count(), before - 1);
    rank.ProcessReceivedTopListAndMyRanking({}, 4);
    EXPECT_EQ(first->rankings, 2);
}

TEST_F(ScreenFixtureTest, TemplatesComeFromTheSampleContentAndATapReachesTheirEngineButtons) {
    const std::string path = "UI_Prefabs/Common/Popup_DummyTextField";
    AddSampleTemplate(path);
    Motor::GameObject* popup = Load(path);
    ASSERT_NE(popup, nullptr);
    const char* confirm = "Group/Pupup_Bg/03_Btn/Group_Btn/02_Confirm";
    auto* button = Node(confirm)->gameObject()->GetComponent<Motor::Button>();
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(confirm);
    EXPECT_EQ(clicks, 1);
    // While the event system is blocked no tap gets through.
    Motor::EventSystem::current()->Block();
    Tap(confirm);
    Motor::EventSystem::current()->Unblock();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
