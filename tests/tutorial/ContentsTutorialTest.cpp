/*
 * Plays small made-up lessons through the connector that decides which content tutorial an event
 * starts. The connector gets its entries, Init keeps those still ahead of the user, and a level-up
 * or an unlocked building then starts the lesson of a matching entry. User state that decides what
 * is still ahead must be set before Init. The running lesson is reached through one static
 * instance, so a test that starts several ends each before the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Building.h"
#include "data/BuildingFamily.h"

#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "tutorial/ContentsTutorial.h"
#include "tutorial/TutorialSteps.h"

namespace Tarnwick::Skarvo::Client {
namespace {

// A content tutorial of one phase: a short wait, then its end.
std::string Lesson(const std::string& name) {
    // Builds the template as JSON around the name. Its only step waits 0.1 seconds, so a lesson
    // ends without a tap once enough frames have run.
    return R"({"name": ")" + name +
           R"(", "ui": true, "rect": {"fill": true}, "components": [{"type": "Canvas"}], "children": [
      {"name": "FullScreenTouch", "ui": true, "active": false, "components": [{"type": "Image"}, {"type": "Button"}]},
      {"name": "Phase", "children": [{"name": "P0", "children": [
        {"name": "S0", "components": [{"type": "TutorialTime", "fields": {"Time": 0.1}}]}]}]}]})";
}

// Loads one lesson template for each name the tests expect to start.
class ContentsTutorialTest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // The lessons name TutorialTime as a component type, so the step types are registered
        // before the templates are added.
        RegisterTutorialSteps();
        AddSampleTemplate(TutorialEmcee::FingerPath);
        for (const char* name :
             {"Lesson_Lord2", "Lesson_Lord5", "Lesson_Lord9", "Lesson_Port", "Lesson_Academy"})
            AddTemplate(std::string(ContentsTutorialEmcee::PathFormat) + name, Lesson(name));
    }
    void TearDown() override {
        // A lesson may have ended itself or never have started, so the instance can be null. One
        // still running is destroyed while the screen it belongs to exists.
        if (ContentsTutorialEmcee* running = ContentsTutorialEmcee::Instance())
            TutorialEmcee::DestroyTutorial(running);
        ScreenFixture::TearDown();
    }
    // Runs whole frames until the time is covered, so it can go over by part of a frame.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += FrameSeconds)
            Frame();
    }
    // Gives the object's name, which may hold more than the lesson's name. Callers search in it or
    // cut it at the first bracket. Empty means that nothing plays.
    static std::string Playing() {
        ContentsTutorialEmcee* e = ContentsTutorialEmcee::Instance();
        return e != nullptr ? e->gameObject()->name() : "";
    }
};

TEST_F(ContentsTutorialTest, TheConnectorsEntriesAreReadStrictly) {
    using F = ContentsTutorialFactor;
    // The space after the comma is not part of the next entry.
    EXPECT_EQ(ContentsTutorialConnector::ParseFactors("5:Lesson_Lord5, 9:Lesson_Lord9"),
              (std::vector<F>{{5, "Lesson_Lord5"}, {9, "Lesson_Lord9"}}));
    // No number, no name, a path out of the tutorials' folder: left out.
    EXPECT_EQ(ContentsTutorialConnector::ParseFactors("x:A,7:,8:../Common/Popup_Basic,3:B/C,,4:Ok"),
              (std::vector<F>{{4, "Ok"}}));
}

TEST_F(ContentsTutorialTest, OnlyTheFirstLordLevelAheadStartsAndItEndsItself) {
    // With level 4 already rewarded, Init drops the entry for 3 and keeps those for 5 and 9.
    Hub().CurrentUser()->General().SetLastRewardedLevel(4);
    ContentsTutorialConnector connector;
    connector.lordLevelUps = {{3, "Lesson_Old"}, {5, "Lesson_Lord5"}, {9, "Lesson_Lord9"}};
    connector.Init(nullptr);
    EXPECT_EQ(connector.ActiveLordLevelUps().size(), 2u);
    ASSERT_TRUE(connector.HasTutorial());
    // Level 9 puts both remaining entries within reach, so the call below shows that the lower one
    // wins.
    Hub().CurrentUser()->General().SetLevel(9);
    connector.ShowLordLevelUp(4);
    EXPECT_TRUE(Playing().find("Lesson_Lord5") != std::string::npos) << Playing();
    EXPECT_TRUE(ContentsTutorialEmcee::IsPlaying());
    // Its last phase passed: it is gone and nothing plays.
    RunFor(0.5);
    EXPECT_EQ(ContentsTutorialEmcee::Instance(), nullptr);
    EXPECT_FALSE(ContentsTutorialEmcee::IsPlaying());

    // A building without an entry starts nothing.
    EXPECT_FALSE(connector.ShowUnlockCityBuilding(1234));
    EXPECT_EQ(ContentsTutorialEmcee::Instance(), nullptr);
    EXPECT_FALSE(ContentsTutorialConnector::StartUnlockCityBuildingTutorial(1234)) << "no connector loaded";
}

// A building unlocked starts the lesson of its own entry.
TEST_F(ContentsTutorialTest, AnUnlockedBuildingStartsItsOwnEntry) {
    constexpr int32_t TradingPort = 1010301, Academy = 1101301;
    // The sample buildings, for this test only (the tables are put back while the loader is there).
    struct SampleLoader {
        SampleLoader() {
            Model::DataLoader::SetInstance(
                std::make_shared<Testing::FolderDataLoader>(SKARVO_SAMPLE_ASSETS_DIR));
        }
        ~SampleLoader() { Model::DataLoader::SetInstance(nullptr); }
    } loader;
    // Locals are destroyed in reverse order, so this has to be declared after the loader for the
    // tables to be restored first.
    Testing::ScopedTables tables;
    tables.Extend<Model::BuildingFamily, Model::Building>("Building", {});
    // Set before Init, which would leave out the entry of a building that is already unlocked.
    Hub().CurrentUser()->City().SetEffectCastleLevel(0);
    ContentsTutorialConnector connector;
    connector.unlockBuildings = {{TradingPort, "Lesson_Port"}, {Academy, "Lesson_Academy"}};
    connector.Init(nullptr);
    ASSERT_EQ(connector.ActiveUnlockBuildings().size(), 2u) << "both still locked";
    // Academy is the second entry, so a connector that simply took the first would start the wrong
    // lesson.
    EXPECT_TRUE(connector.ShowUnlockCityBuilding(Academy));
    EXPECT_TRUE(Playing().find("Lesson_Academy") != std::string::npos) << Playing();
}

// The lesson of a level-up is the first entry above the level rewarded before it and at most the level
// reached: one passed earlier, or one still ahead, does not start.
TEST_F(ContentsTutorialTest, ALordLevelUpStartsTheEntryBetweenThePreviousRewardAndTheLevelReached) {
    // Level 1 is below both entries, so Init keeps them and the cases can vary the previous level
    // by themselves.
    Hub().CurrentUser()->General().SetLastRewardedLevel(1);
    ContentsTutorialConnector connector;
    connector.lordLevelUps = {{2, "Lesson_Lord2"}, {5, "Lesson_Lord5"}};
    connector.Init(nullptr);
    ASSERT_EQ(connector.ActiveLordLevelUps().size(), 2u);
    // For 2 to 3, the entry at 2 is not above the previous level and the one at 5 is not reached,
    // so nothing starts. For 1 to 9 both fit and the first, at 2, is taken. For 1 to 1 the range
    // is empty.
    struct Case {
        int32_t previous, reached;
        const char* lesson;
    } cases[] = {
        {2, 3, ""}, {2, 5, "Lesson_Lord5"}, {4, 6, "Lesson_Lord5"}, {1, 9, "Lesson_Lord2"}, {5, 9, ""},
        {1, 1, ""}};
    for (const Case& c : cases) {
        // ShowLordLevelUp is given only the previous level; the level reached has to be on the
        // user beforehand.
        Hub().CurrentUser()->General().SetLevel(c.reached);
        connector.ShowLordLevelUp(c.previous);
        const std::string playing = Playing();
        // Cuts the name at the first bracket so that it can be compared whole; without a bracket,
        // substr keeps all of it.
        EXPECT_EQ(playing.empty() ? "" : playing.substr(0, playing.find('(')), c.lesson)
            << c.previous << " to " << c.reached;
        // Clears the lesson before the next case, or its name would be read as that case's result.
        // Starting a lesson does not use up its entry: Lesson_Lord5 starts in two cases running.
        if (ContentsTutorialEmcee* running = ContentsTutorialEmcee::Instance())
            TutorialEmcee::DestroyTutorial(running);
        Frame();
        ASSERT_EQ(ContentsTutorialEmcee::Instance(), nullptr);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
