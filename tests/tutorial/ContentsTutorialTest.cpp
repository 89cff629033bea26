#include <gtest/gtest.h>

#include <string>

#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/support/ScreenFixture.h"
#include "tutorial/ContentsTutorial.h"
#include "tutorial/TutorialSteps.h"

namespace Tarnwick::Skarvo::Client {
namespace {

// A content tutorial of one phase: a short wait, then its end.
std::string Lesson(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas"}], "children": [
      {"name": "FullScreenTouch", "ui": true, "active": false, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Phase", "children": [{"name": "P0", "children": [
        {"name": "S0", "components": [{"type": "TutorialTime", "fields": {"Time": 0.1}}]}]}]}]})";
}

class ContentsTutorialTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        RegisterTutorialSteps();
        AddSampleTemplate(TutorialEmcee::FingerPath);
        for (const char* name : {"Lesson_Lord5", "Lesson_Lord9", "Lesson_Forge"})
            AddTemplate(std::string(ContentsTutorialEmcee::PathFormat) + name, Lesson(name));
    }
    void TearDown() override {
        if (ContentsTutorialEmcee* running = ContentsTutorialEmcee::Instance())
            TutorialEmcee::DestroyTutorial(running);
        ScreenFixture::TearDown();
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += FrameSeconds)
            Frame();
    }
    static std::string Playing() {
        ContentsTutorialEmcee* e = ContentsTutorialEmcee::Instance();
        return e != nullptr ? e->gameObject()->name() : "";
    }
};

TEST_F(ContentsTutorialTest, TheConnectorsEntriesAreReadStrictly) {
    using F = ContentsTutorialFactor;
    EXPECT_EQ(ContentsTutorialConnector::ParseFactors("5:Lesson_Lord5, 9:Lesson_Lord9"),
              (std::vector<F>{{5, "Lesson_Lord5"}, {9, "Lesson_Lord9"}}));
    // No number, no name, a path out of the tutorials' folder: left out.
    EXPECT_EQ(ContentsTutorialConnector::ParseFactors("x:A,7:,8:../Common/Popup_Basic,3:B/C,,4:Ok"),
              (std::vector<F>{{4, "Ok"}}));
}

TEST_F(ContentsTutorialTest, OnlyTheFirstLordLevelAheadStartsAndItEndsItself) {
    Hub().CurrentUser()->General().SetLastRewardedLevel(4);
    ContentsTutorialConnector connector;
    connector.lordLevelUps = {{3, "Lesson_Old"}, {5, "Lesson_Lord5"}, {9, "Lesson_Lord9"}};
    connector.Init(nullptr);
    EXPECT_EQ(connector.ActiveLordLevelUps().size(), 2u);
    ASSERT_TRUE(connector.HasTutorial());
    connector.ShowLordLevelUp();
    EXPECT_TRUE(Playing().find("Lesson_Lord5") != std::string::npos) << Playing();
    EXPECT_TRUE(ContentsTutorialEmcee::IsPlaying());
    // Its last phase passed: it is gone and nothing plays.
    RunFor(0.5);
    EXPECT_EQ(ContentsTutorialEmcee::Instance(), nullptr);
    EXPECT_FALSE(ContentsTutorialEmcee::IsPlaying());

    // A building without an entry starts nothing.
    EXPECT_FALSE(connector.ShowUnlockCityBuilding(1234));
    EXPECT_FALSE(ContentsTutorialConnector::StartUnlockCityBuildingTutorial(1234)) << "no connector loaded";
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
