/*
 * Tests the reward popup with its row list, the instant-finish popups and the toasts through UI().
 * SetUp registers prefab JSON under resource paths and installs two hooks, one for the type of the
 * reward rows and one for the current user. The tests then open a popup or toast, step time with
 * Frames and read labels and active flags. The row and queue doubles let a test count bindings and
 * stop a queue by hand.
 */
#include "data/Cost.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/TextKey.h"
#include "data/Toast.h"
#include "data/Translator.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/ui/popups/PopupTest.h"
#include "ui/effects/UITextExtension.h"
#include "ui/lists/RewardScroll.h"
#include "ui/popups/ToastMessage.h"
#include "ui/popups/UIInstantPopup.h"
#include "ui/popups/UIRewardPopup.h"

namespace {

using namespace PopupTest;
using Localization::Translator;

// A reward row that counts its calls.
class CountingRow : public ListItem<std::shared_ptr<RewardScrollData>> {
public:
    // Counted apart from OnEnter because a row is set up once but bound each time it gets new
    // data; the reward popup test ends with 1 against 2.
    void Initialize() override { ++initializes; }
    void OnEnter(const std::shared_ptr<RewardScrollData>& data) override {
        ++enters;
        shown = data->Name;
    }
    int initializes = 0, enters = 0;
    std::string shown;
};

// A queue whose state is set through public fields, so a test can end it between two frames by
// clearing running.
class Queue : public ICityQueueProcessor {
public:
    bool running = true;
    int32_t remain = 90;
    bool IsQueueing() const override { return running; }
    int32_t RemainTime() const override { return remain; }
    int32_t FreeSeconds() const override { return 300; }
};

class CommonScreensTest : public ::PopupTest::PopupTest {
protected:
    void SetUp() override {
        ::PopupTest::PopupTest::SetUp();
        // The row prefab carries only a layout height. Its script is not in the JSON; RowType
        // below names CountingRow for it.
        Motor::Resources::AddText("UI_Prefabs/Common/ItemBuy_ContentItem",
                                  R"({"name": "Row", "ui": true, "components": [{"type": "LayoutElement",
                                      "fields": {"minHeight": 100}}]})");
        // The fragment begins with a comma because it is appended to the children PopupTemplate
        // already writes. contentPath must match the name of the child node that holds the rows.
        const std::string scroll = R"(, {"name": "Scroll", "ui": true, "components": [{"type": "ScrollRect",
              "fields": {"horizontal": false, "contentPath": "Content"}}, {"type": "RewardScroll"}], "children": [{"name": "Content", "ui": true,
              "components": [{"type": "VerticalLayoutGroup"}]}]})";
        // The nested names, Pupup_Bg included, form the path that the reward popup test looks up,
        // so a change of spelling here has to be made there too.
        Motor::Resources::AddText("UI_Prefabs/Common/Popup_Reward",
                                  PopupTemplate("Popup_Reward", scroll + R"(, {"name": "Group", "ui": true,
                                      "children": [{"name": "Pupup_Bg", "ui": true, "children": [{"name":
                                      "Title_Img", "ui": true, "children": [{"name": "Reward_Text", "ui": true,
                                      "children": [)" + TextNode("Text") +
                                                                    "]}]}]}]}"));
        // Time_Text sits inside timer, so hiding the timer node takes the time label off the
        // screen with it.
        Motor::Resources::AddText(
            "UI_Prefabs/Academy/Popup_Academy_Skill_GetNow",
            PopupTemplate("Popup_Instant", R"(, {"name": "timer", "ui": true, "children": [)" +
                                               TextNode("Time_Text") + "]}, " +
                                               TextNode("Text_SkillDescription")));
        RewardPopupRows::RowType = [](RewardScroll& s) { s.SetRowType<CountingRow>(); };
        // The lambda captures the fixture and hands out the address of its member, so the pointer
        // is good only while this test runs.
        UIHooks::Current().CurrentUser = [this] { return &user; };
    }
    void TearDown() override {
        // RowType is static and outlives the fixture; left set, it would give CountingRow rows to
        // reward popups of later tests.
        RewardPopupRows::RowType = nullptr;
        ::PopupTest::PopupTest::TearDown();
    }
    Tarnwick::Skarvo::Model::User user;
};

TEST_F(CommonScreensTest, RewardRowsComeInTheirOrder) {
    auto items = std::make_shared<Tarnwick::Skarvo::Model::Reward::ItemMap>();
    // The higher id is added first, so rows sorted by id would put 7000 at index 1 and fail the
    // check.
    items->Add(7001, 2);
    items->Add(7000, 5);
    Tarnwick::Skarvo::Model::Reward reward(*items);
    reward.SetGold(500);
    reward.SetMedal(40);
    auto rows = RewardScroll::BuildRows(reward);
    ASSERT_EQ(rows->size(), 3u) << "gold and two items; the medals get no row";
    // Gold is not an inventory item, so its row carries -1 in place of an item id and the amount
    // in Count.
    EXPECT_EQ((*rows)[0]->ItemID, -1);
    EXPECT_EQ((*rows)[0]->Count, 500);
    EXPECT_EQ((*rows)[0]->Name, Translator::Get("$$Gold"));
    EXPECT_EQ((*rows)[1]->ItemID, 7001) << "items in the map's order";
    EXPECT_EQ((*rows)[2]->ItemID, 7000);

    // Only the third of the four resources, iron, is above zero; the zero ones and the zero gold
    // give no row, which leaves exactly one.
    Tarnwick::Skarvo::Model::Reward ironOnly(
        0, 0, std::make_shared<Tarnwick::Skarvo::Model::Resource>(0, 0, 30, 0), 0, 0);
    rows = RewardScroll::BuildRows(ironOnly);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]->Name, Translator::Get("$$Iron"));
    EXPECT_EQ((*rows)[0]->Count, 30);
    // The first argument is the lord experience. The resource pointer may be null, as here, and
    // the 9 points still get their row.
    Tarnwick::Skarvo::Model::Reward lord(9, 0, nullptr, 0, 0);
    EXPECT_EQ(RewardScroll::BuildRows(lord)->front()->Name, Translator::Get("$$LordXP"));
    EXPECT_TRUE(RewardScroll::BuildRows(Tarnwick::Skarvo::Model::Reward())->empty());
}

TEST_F(CommonScreensTest, TheRewardPopupListsTheRewardAndHidesAnEmptyDescription) {
    // 500 gold and nothing else, so the popup's list must hold a single row named after gold.
    auto reward = std::make_shared<Tarnwick::Skarvo::Model::Reward>(0, 500, nullptr, 0, 0);
    int noRuns = 0;
    CommonPopupBase* popup = UI()->CreateRewardPopup(
        "Over", reward, "", nullptr, [&] { ++noRuns; }, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(sounds.front(), "UI_Reward");
    auto* scroll = static_cast<UIRewardPopup*>(popup)->Scroll();
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->ActiveElements().size(), 1u);
    // Finding a CountingRow on the row's object shows that the RowType hook was applied to the
    // popup's own scroll.
    auto* row = scroll->ActiveElements()[0]->gameObject()->GetComponent<CountingRow>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->shown, Translator::Get("$$Gold"));
    EXPECT_EQ(row->initializes, 1);
    EXPECT_FALSE(popup->FindChild("Group/Pupup_Bg/Title_Img/Reward_Text")->gameObject()->activeSelf());
    EXPECT_EQ(LabelText(popup, "Normal/Text"), ::TextKey::Get("T_Over"))
        << "a reward without a description is headed by its row's title";

    // The same row bound again: Initialize once, OnEnter at every binding.
    row->Bind(std::make_shared<RewardScrollData>(nullptr, "again", 1));
    EXPECT_EQ(row->initializes, 1);
    // One call came from the popup's own filling of the list, the second from the Bind above.
    EXPECT_EQ(row->enters, 2);

    Escape();
    EXPECT_EQ(noRuns, 0) << "reward popups have no No handler";
    EXPECT_FALSE(popup->IsOpen);
    popup = UI()->CreateRewardPopup("Over", reward, "For you", nullptr, nullptr, nullptr);
    EXPECT_TRUE(popup->FindChild("Group/Pupup_Bg/Title_Img/Reward_Text")->gameObject()->activeSelf());
    EXPECT_EQ(LabelText(popup, "Group/Pupup_Bg/Title_Img/Reward_Text/Text"), "For you");
}

TEST_F(CommonScreensTest, InstantPopupsPriceACostOrFollowTheirQueue) {
    CommonPopupBase* popup = UI()->CreateInstantPopup("Amount", std::string("Now"), std::string("Finish"),
                                                      nullptr, 250, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup, "timer")) << "a fixed price has no timer";
    EXPECT_EQ(LabelText(popup, "03_Amount/Text"), "250");
    EXPECT_EQ(LabelText(popup, "Text_SkillDescription"), "Finish");
    EXPECT_FALSE(Shown(popup, "01_Cancel")) << "a row without a cancel text has no cancel button";
    // Only the row name differs from the first call, so the cancel button depends on the row's
    // cancel text and not on the handlers, which are null in both.
    popup = UI()->CreateInstantPopup("Notice", std::string("Now"), std::string("Finish"), nullptr, 250, 0,
                                     nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup, "01_Cancel"));
    EXPECT_NE(LabelText(popup, "01_Cancel/Text").find("NO"), std::string::npos) << "the row's cancel text";

    auto queue = std::make_shared<Queue>();
    // Supplies the title, the description and the queue. The queue is shared, so the test keeps
    // its own handle and can stop it while the popup is open.
    struct Descriptor : ICityQueueDescriptor {
        std::shared_ptr<ICityQueueProcessor> queue;
        std::string GetQueueingShortenName() const override { return "Speed up"; }
        std::string GetQueueingShortenDesc() const override { return "Finish the wall"; }
        std::shared_ptr<ICityQueueProcessor> GetQueueProcessor() const override { return queue; }
    } descriptor;
    descriptor.queue = queue;
    int closed = 0;
    popup = UI()->CreateCashShortenPopup("Amount", descriptor, nullptr, nullptr, nullptr, [&] { ++closed; });
    EXPECT_TRUE(Shown(popup, "timer"));
    EXPECT_EQ(LabelText(popup, "Normal/Text"), "Speed up");
    // One frame lets the popup's update run before the time label is read.
    Frames(1, 0.02f);
    EXPECT_EQ(LabelText(popup, "timer/Time_Text"), UITextExtension::AsSimpleTime(90));
    EXPECT_EQ(LabelText(popup, "03_Amount/Text"), Translator::Get("$$Free"))
        << "no price before the tutorial ends";
    // Clearing the flag notifies nobody: the popup has to notice it by asking the queue again in
    // the next frame, and then runs the close callback once.
    queue->running = false;
    Frames(1, 0.02f);
    EXPECT_FALSE(popup->IsOpen) << "the queue stopped: the popup closes itself";
    EXPECT_EQ(closed, 1);
}

TEST_F(CommonScreensTest, ShortageMessagesNameTheFirstMissingResource) {
    // The lambda is called on the spot and builds the table's single row. The row must be in the
    // loader before LoadData reads the table.
    loader->PutRows("Toast", std::vector<std::shared_ptr<Tarnwick::Skarvo::Model::Toast>>{[] {
                        auto row = std::make_shared<Tarnwick::Skarvo::Model::Toast>();
                        row->trait = Tarnwick::Skarvo::Model::ToastTrait::NoResource;
                        row->titleType = "NoResource";
                        row->closeTime = 2;
                        return row;
                    }()});
    Tarnwick::Skarvo::Model::Toast::LoadData("Toast");
    // The last four cost values are held against these four stocks in order. For 50, 50, 50, 50
    // the first stock of 100 is enough and the second, wood with 10, is the first that is not; the
    // third is short too but gets no toast.
    user.Inventory().Resource() = Tarnwick::Skarvo::Model::Resource(100, 10, 10, 100);
    ToastMessage* toast = UI()->Toast();
    UI()->ShowNotEnoughCostPopup(Tarnwick::Skarvo::Model::Cost(0, 50, 50, 50, 50));
    EXPECT_TRUE(toast->Opened);
    EXPECT_EQ(toast->Description()->Text(),
              ToastMessage::Format(Tarnwick::Skarvo::Model::ToastTrait::NoResource,
                                   ::TextKey::Get("NoResource"), ::TextKey::Get("Wood"), "", 0))
        << "one toast, for wood";
    // Reset by hand, since the first toast is still up; only then does a false value show that the
    // second call opened nothing. Its cost of 50, 5, 5, 50 fits into 100, 10, 10, 100.
    toast->Opened = false;
    UI()->ShowNotEnoughCostPopup(Tarnwick::Skarvo::Model::Cost(0, 50, 5, 5, 50));
    EXPECT_FALSE(toast->Opened) << "affordable: nothing";
}

// A toast without a closing animation (the template's banner has no animator) hides its banner when its
// time is up; the next toast shows it again.
TEST_F(CommonScreensTest, AToastWithoutAClosingAnimationHidesItsBannerWhenItsTimeIsUp) {
    ToastMessage* toast = UI()->Toast();
    ASSERT_NE(toast, nullptr);
    Motor::Transform* banner = toast->transform()->Find("Group_Toast");
    ASSERT_NE(banner, nullptr);
    toast->Show(1.0f, "first");
    Frames(1, 0.02f);
    EXPECT_TRUE(toast->Opened);
    EXPECT_TRUE(banner->gameObject()->activeInHierarchy());
    // 30 frames of 0.05 s make 1.5 s, well past the toast's lifetime of 1 s.
    Frames(30, 0.05f);
    EXPECT_FALSE(toast->Opened);
    EXPECT_FALSE(banner->gameObject()->activeInHierarchy()) << "the banner stays on the screen";
    // Only the Group_Toast child is switched off. The toast object stays active, so the next Show
    // has just the banner to bring back.
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    toast->Show(1.0f, "second");
    EXPECT_TRUE(banner->gameObject()->activeInHierarchy());
    EXPECT_EQ(toast->Description()->Text(), "second");
}

} // namespace
