/*
 * Runs the content guides on the screen fixture, from rows made in memory to the mark that says a
 * guide was seen. A guide is opened through the UI manager by its screen's path, through the HUD's
 * callbacks by its id, or directly from its row; taps then turn its pages until it closes. The
 * table, the callbacks and the seen marks are reached through static calls and outlive a single
 * test. SetUp therefore deletes the marks and loads the rows before connecting the hooks, and
 * TearDown empties the table and the callbacks.
 */
#include <gtest/gtest.h>

#include "core/scene/PrefsAssistor.h"
#include "data/ContentGuideData.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "hud/ContentGuides.h"
#include "tests/support/ScreenFixture.h"
#include "tutorial/ContentGuideUI.h"
#include "ui/popups/UIHooks.h"

namespace Tarnwick::Skarvo::Client {
namespace {

using Model::ContentGuideData;
using Model::ContentGuideDataDetail;
using Tail = ContentGuideUI::TailDirection;

// Makes one page. The dialogue box is always anchored at the centre, so in these tests its place
// against the window depends on the rectangles and the window's anchor.
std::shared_ptr<ContentGuideDataDetail> Page(std::vector<float> windowAnchor, std::vector<float> windowRect,
                                             std::vector<float> boxRect, std::string text = "$$Page") {
    auto page = std::make_shared<ContentGuideDataDetail>();
    page->unmaskedAnchor = std::move(windowAnchor);
    page->unmaskedRect = std::move(windowRect);
    page->dialogueAnchor = std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f};
    page->dialogueRect = std::move(boxRect);
    page->textKey = std::move(text);
    return page;
}

// Takes an empty id or an empty page list as it comes, so that the data test can build rows the
// loader leaves out.
std::shared_ptr<ContentGuideData> Guide(std::string id,
                                        std::vector<std::shared_ptr<ContentGuideDataDetail>> pages) {
    auto row = std::make_shared<ContentGuideData>();
    row->id = std::move(id);
    row->contentGuideDetail = std::move(pages);
    return row;
}

// The lower and upper anchors coincide in the middle, so a rectangle using them is placed by its
// offset and size alone.
const std::vector<float> kCentre = {0.5f, 0.5f, 0.5f, 0.5f};

class ContentGuideUITest : public Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this one has to
        // stop by itself.
        if (HasFatalFailure()) return;
        AddSampleTemplate(ContentGuideUI::AssetPath);
        // A mark left by an earlier run of a guide would keep it from being due, and the tests
        // would see nothing open.
        for (const char* id : {"Test_Screen", "Forge_Equipment", "One_Page"})
            PrefsAssistor::Delete(Prefs::ContentGuide, FormatArg(std::string(id)));
        ContentGuideData::LoadData(
            {Guide("Test_Screen", {Page(kCentre, {0, 300, 200, 200}, {0, -300, 600}, "$$First"),
                                   Page(kCentre, {0, 0, 200, 200}, {0, 400, 600}, "$$Second")}),
             Guide("Forge_Equipment", {Page(kCentre, {0, 0, 100, 100}, {0, 0, 600})}),
             Guide("One_Page", {Page({0, 0.5f, 1, 0.5f}, {40, 100, 60, 300}, {0, 0, 600})})});
        ContentGuideUI::ConnectUIHooks();
    }
    void TearDown() override {
        ContentGuideData::LoadData(std::vector<std::shared_ptr<ContentGuideData>>{});
        // Replaces the callbacks with an empty set, so a later test does not call into a screen
        // that is gone.
        Client::ContentGuides::Current() = Client::ContentGuides{};
        ScreenFixture::TearDown();
    }
    // Gives null both when there is no guide object and when it exists but is closed, so tests can
    // check for either with one comparison.
    ContentGuideUI* Shown() {
        ContentGuideUI* guide = ContentGuideUI::Shared();
        return guide != nullptr && guide->IsOpen ? guide : nullptr;
    }
    // An empty string means that the guide has no mark yet; finishing it writes "1".
    static std::string Seen(const char* id) {
        return PrefsAssistor::Read(Prefs::ContentGuide, FormatArg(std::string(id)), "");
    }
};

TEST_F(ContentGuideUITest, ShowsOnceAPageATapAndIsNeverShownAgain) {
    // The last part of the path is the guide's id: Test_Screen here.
    UI().ShowContentGuide("UI_Prefabs/Test/Test_Screen");
    Frame();
    ContentGuideUI* guide = Shown();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GuideID(), "Test_Screen");
    EXPECT_EQ(guide->Step(), 0);
    EXPECT_EQ(guide->ShownTail(), Tail::Top); // the box below the window points up

    Tap("Bg");
    EXPECT_EQ(guide->Step(), 1);
    EXPECT_EQ(guide->ShownTail(), Tail::Bottom); // above it, down
    // Turning a page leaves no mark. It is written when the tap on the last page closes the guide.
    EXPECT_EQ(Seen("Test_Screen"), "");

    Tap("Bg");
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(Seen("Test_Screen"), "1");
    EXPECT_FALSE(UI().CheckContentGuild("UI_Prefabs/Test/Test_Screen"));
    UI().ShowContentGuide("UI_Prefabs/Test/Test_Screen");
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(ContentGuideUITest, TheForgeGuideIsDueButOpenedOnlyByItsScreenWithACallback) {
    EXPECT_EQ(UIManager::ContentGuideName("UI_Prefabs/Forge/Forge_Equipment"), "Forge_Equipment");
    EXPECT_TRUE(UI().CheckContentGuild("UI_Prefabs/Forge/Forge_Equipment"));
    // The guide is due, yet this call leaves it closed: being due and being opened by the UI
    // manager are separate decisions.
    UI().ShowContentGuide("UI_Prefabs/Forge/Forge_Equipment");
    EXPECT_EQ(Shown(), nullptr);

    // The forge reaches it through the HUD's content guides, with its own completion.
    Client::ContentGuides& guides = Client::ContentGuides::Current();
    ASSERT_TRUE(guides.Due && guides.Open);
    EXPECT_TRUE(guides.Due("Forge_Equipment"));
    int called = 0;
    // Counts the completions, to show that closing the guide calls back exactly once.
    guides.Open("Forge_Equipment", [&] { ++called; });
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->ShownTail(), Tail::Left); // overlapping window and box
    Tap("Bg");                                   // one page: the first tap closes it
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Seen("Forge_Equipment"), "1");
    EXPECT_FALSE(guides.Due("Forge_Equipment")) << "seen";

    // A screen without a guide shows nothing.
    EXPECT_FALSE(UI().CheckContentGuild("UI_Prefabs/Test/Unknown"));
}

// The anchors run from 0 to 1 across the width, so the first and third numbers of {40, 100, 60,
// 300} are insets: the width changes by -(40 + 60) = -100 and the centre moves by (40 - 60) / 2 =
// -10.
TEST_F(ContentGuideUITest, AFullWidthWindowTakesItsInsetsFromTheRect) {
    ContentGuideUI::Shared()->OpenPopupMenu(ContentGuideData::Get("One_Page"), nullptr);
    Motor::RectTransform* window = Shown()->Window();
    ASSERT_NE(window, nullptr);
    // Left inset 40, right inset 60: 100 narrower than the screen, its centre 10 left of the middle.
    EXPECT_FLOAT_EQ(window->sizeDelta().x, -100.0f);
    EXPECT_FLOAT_EQ(window->anchoredPosition().x, -10.0f);
    // Vertically both anchors are 0.5, so the second and fourth numbers stay a plain position and
    // height.
    EXPECT_FLOAT_EQ(window->anchoredPosition().y, 100.0f);
    EXPECT_FLOAT_EQ(window->sizeDelta().y, 300.0f);
}

// Rows that cannot be used are dropped silently, while a repeated id throws. The difference
// matters to whoever edits the table.
TEST(ContentGuideDataTest, RowsWithoutAnIdOrPagesAreLeftOutAndIdsAreUnique) {
    ContentGuideData::LoadData({Guide("", {Page(kCentre, {}, {})}), Guide("Empty", {})});
    EXPECT_FALSE(ContentGuideData::Get(""));
    EXPECT_FALSE(ContentGuideData::Get("Empty"));
    EXPECT_THROW(ContentGuideData::LoadData(
                     {Guide("Twice", {Page(kCentre, {}, {})}), Guide("Twice", {Page(kCentre, {}, {})})}),
                 std::invalid_argument);
    // This test has no fixture to clean up after it, so it empties the shared table itself.
    ContentGuideData::LoadData(std::vector<std::shared_ptr<ContentGuideData>>{});
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
