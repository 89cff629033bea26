// The item speed-up popup over a building's running queue on its sample template: the held items of the
// queue's own kind before the general ones, the slider's range from the time left less the free time, the
// time bar, the rows used up, and the popup closing itself when the queue stops, comes within the free
// time or its building goes. The popup applies nothing: its OK handler is the opener's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "city/buildings/BuildingModel.h"
#include "city/buildings/SlotModel.h"
#include "city/screens/common/UIShortenPopup.h"
#include "data/Item.h"
#include "data/Popup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/city/CityModelsFixture.h"
#include "tests/support/TableFixture.h"
#include "ui/controls/UIAmountSlider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIShortenPopup;

// Opens the item speed-up popup over the castle in slot 1 and checks its rows, its slider's range,
// its time labels and when it closes. Set-up files a TimedJob under the castle's key, and the
// popup reads the time left from that job. A test first gives the player items with Hold, then
// calls OpenFor, which sets the time left and the free time and records each OK in oks. Later
// changes to the items reach an open popup through Refresh, while a stopped queue or a lost
// building is noticed on the next frame.
constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t CastleKey = 501;
constexpr std::int32_t AllFiveMinutes = 1500001; // ShortenAllValue, 300 s
constexpr std::int32_t AllHour = 1500002;        // ShortenAllValue, 3600 s
constexpr std::int32_t BuildFifteen = 1500003;   // ShortenConstructionValue, 900 s

// A queue job whose time left is whatever the test wrote. It does not run down as frames pass, so
// the expected seconds are exact.
struct TimedJob : ScriptedJob {
    int32_t remain = 0;
    int32_t RemainTime() const override { return remain; }
};

class ShortenPopupTest : public CityModelsFixture {
protected:
    void SetUp() override {
        CityModelsFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(UIShortenPopup::AssetPath);
        AddSampleTemplate(UIShortenPopup::ItemCellPath);
        UI().ResetPopupTable();
        ASSERT_NE(UI().GetPopup("Accelbuilding"), nullptr) << "the sample popup table has the speed-up's row";
        Place(1, CastleKey, Castle + 5);
        slots = MakeCity({1});
        ASSERT_NE(slots, nullptr);
        auto job = std::make_shared<TimedJob>();
        job->target = CastleKey;
        // The map shares ownership of the job, and the member of the same name is a plain pointer
        // for changing it later; it stays valid as long as this entry does.
        queues.jobs[CastleKey] = job;
        this->job = job.get();
    }
    void TearDown() override {
        UI().ResetPopupTable();
        CityModelsFixture::TearDown();
    }

    UIShortenPopup* OpenFor(int32_t remain, int32_t freeTime) {
        // Set before the popup is made, because its first slider range is worked out from this
        // value.
        job->remain = remain;
        return UIShortenPopup::CreateItemShortenPopup(UI(), "Accelbuilding", freeTime, (*slots)[1],
                                                      [this](void*, EventArgs<Client::CommonPopupBase*>& e) {
                                                          auto* popup =
                                                              static_cast<UIShortenPopup*>(e.Value());
                                                          oks.push_back({popup->TargetID(), popup->Amount()});
                                                      });
    }
    // Brings the held number to exactly count by adding the difference, which is negative when
    // fewer are wanted: from 20 to 10 it adds -10.
    void Hold(int32_t item, int32_t count) {
        Player().Inventory().AddItem(item, count - Player().Inventory().GetItemCount(item));
    }
    static int32_t SliderMin(UIShortenPopup* popup) {
        return static_cast<int32_t>(popup->AmountSlider()->SliderControl()->MinValue());
    }

    struct Ok {
        int32_t item, amount;
    };
    Client::SlotModels* slots = nullptr;
    TimedJob* job = nullptr;
    std::vector<Ok> oks;
};

TEST_F(ShortenPopupTest, TheSliderRunsToTheItemsThatFitTheTimeLeftLessTheFreeTime) {
    Hold(AllFiveMinutes, 20);
    UIShortenPopup* popup = OpenFor(3600, 300);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rows().size(), 1u);
    EXPECT_EQ(popup->TargetID(), AllFiveMinutes);
    EXPECT_EQ(SliderMin(popup), 1);
    // 3600 less 300 free leaves 3300 seconds, and 3300 / 300 is 11 items; the 20 held do not limit
    // it.
    EXPECT_EQ(popup->AmountSlider()->MaxValue(), 11);
    EXPECT_EQ(popup->Amount(), 11) << "it starts at the maximum";
    EXPECT_FLOAT_EQ(popup->TimeSlider()->Value(), 3300.0f);
    EXPECT_FLOAT_EQ(popup->TimeSlider()->MaxValue(), 3600.0f);
    EXPECT_EQ(popup->ItemTimeLabel()->Text(), Client::UITextExtension::AsSimpleTime(3300));
    Frame();
    EXPECT_EQ(popup->SliderTimeLabel()->Text(), Client::UITextExtension::AsSimpleTime(3600));

    // Its picker says what its steps do and reads the count chosen of the most that helps.
    const auto shown = [popup](std::string_view path) {
        // A missing node or a node without a text gives a fixed placeholder, so the comparison
        // fails with a readable value instead of reading through null.
        Motor::Transform* node = popup->transform()->Find(path);
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    };
    const std::string picker = "Group/Popup_Bg/02_Contents/AmountSlider/";
    const auto icon = [popup](std::string_view path) {
        Motor::Transform* node = popup->transform()->Find(path);
        auto* image = node != nullptr ? node->gameObject()->GetComponent<Motor::Image>() : nullptr;
        return image != nullptr ? image->spriteName() : std::string("<none>");
    };
    EXPECT_EQ(icon(picker + "Minus/btn/Icon"), "UI_Pictures/Icon_AmountMinus");
    EXPECT_EQ(icon(picker + "Plus/btn/Icon"), "UI_Pictures/Icon_AmountPlus");
    // Its times and its count are captioned.
    EXPECT_EQ(shown("Group/Popup_Bg/02_Contents/Timer_Group_Slider/Caption"), "Time left");
    EXPECT_EQ(shown("Group/Popup_Bg/02_Contents/timer/Caption"), "Time saved");
    EXPECT_EQ(shown(picker + "Caption"), "Items to use");
    EXPECT_EQ(shown(picker + "InputField/Text") + shown(picker + "Max"), "11/11");

    popup->SetAmount(2);
    // Two items of 300 seconds: the bar shows the time the chosen count saves, not the time left.
    EXPECT_FLOAT_EQ(popup->TimeSlider()->Value(), 600.0f);
    EXPECT_EQ(shown(picker + "InputField/Text") + shown(picker + "Max"), "2/11")
        << "the count seen is the count sent";
    popup->InvokeOkCallback();
    ASSERT_EQ(oks.size(), 1u);
    EXPECT_EQ(oks[0].item, AllFiveMinutes);
    EXPECT_EQ(oks[0].amount, 2);
    EXPECT_TRUE(popup->IsOpen) << "the speed-up stays open after OK";

    // Ten held with a thousand seconds left and no free time: the ceiling of 3.33.
    popup->ClosePopupMenu();
    Hold(AllFiveMinutes, 10);
    popup = OpenFor(1000, 0);
    ASSERT_NE(popup, nullptr);
    // 1000 / 300 rounded down would give 3 and leave 100 seconds over, so a fourth item is allowed
    // although part of it is lost.
    EXPECT_EQ(popup->AmountSlider()->MaxValue(), 4);
    // Fewer held than fit: the count is the maximum.
    popup->ClosePopupMenu();
    Hold(AllFiveMinutes, 2);
    popup = OpenFor(1000, 0);
    EXPECT_EQ(popup->AmountSlider()->MaxValue(), 2);
}

TEST_F(ShortenPopupTest, TheQueuesOwnKindComesFirstAndAnItemOfNoTimeHasNoRow) {
    // A copy of the five-minute item that differs in its ID and saves 0 seconds; five are held
    // below, so it is the zero and not a lack of stock that keeps it out of the rows.
    auto none = std::make_shared<Model::Item>(*Model::Item::Get(AllFiveMinutes));
    FieldOf<int32_t>(*none, "ID") = 1500099;
    FieldOf<int32_t>(*none, "ModifierValue") = 0;
    tables.Extend<Model::Item>("Item", {none});
    Hold(AllHour, 1);
    Hold(AllFiveMinutes, 3);
    Hold(BuildFifteen, 2);
    Hold(1500099, 5);
    UIShortenPopup* popup = OpenFor(7200, 0);
    ASSERT_NE(popup, nullptr);
    std::vector<int32_t> ids;
    for (const auto& row : popup->Rows())
        ids.push_back(row.Item->ID());
    // The hour was added first and comes last, so the rows do not follow the order of adding.
    EXPECT_EQ(ids, (std::vector<int32_t>{BuildFifteen, AllFiveMinutes, AllHour}));
    EXPECT_EQ(popup->TargetID(), BuildFifteen);

    // The rows are the item slider's strip: one cell each, and a tap on a cell makes its row the target.
    const auto cells = popup->GetComponentsInChildren<Client::UISliderListItem>(false);
    ASSERT_EQ(cells.size(), 3u);
    cells[2]->Choose();
    EXPECT_EQ(popup->TargetID(), AllHour);
    // Two of them would fit into 7200 seconds, but the stock of one sets the maximum.
    EXPECT_EQ(popup->AmountSlider()->MaxValue(), 1) << "the one hour held";
}

TEST_F(ShortenPopupTest, AUsedUpRowGoesAndTheTargetFallsBack) {
    Hold(AllFiveMinutes, 3);
    Hold(AllHour, 1);
    UIShortenPopup* popup = OpenFor(20000, 0);
    ASSERT_NE(popup, nullptr);
    popup->UpdateTarget(1);
    EXPECT_EQ(popup->TargetID(), AllHour);
    popup->UpdateTarget(5);
    EXPECT_EQ(popup->TargetID(), AllHour) << "an index beyond the rows is ignored";

    // The opener used the last hour: its row goes and the row before becomes the target.
    Hold(AllHour, 0);
    // Refresh rereads the counts, drops the row that reached 0 and moves the target from index 1
    // to 0.
    popup->Refresh();
    ASSERT_EQ(popup->Rows().size(), 1u);
    EXPECT_EQ(popup->TargetID(), AllFiveMinutes);
    EXPECT_TRUE(popup->IsOpen);

    // Nothing left: Refresh closes.
    Hold(AllFiveMinutes, 0);
    popup->Refresh();
    EXPECT_FALSE(popup->IsOpen);
}

TEST_F(ShortenPopupTest, WithoutItemsTheSliderStopsAtZeroAndOkDoesNothing) {
    UIShortenPopup* popup = OpenFor(3600, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Rows().empty());
    EXPECT_EQ(popup->AmountSlider()->MaxValue(), 0);
    EXPECT_EQ(popup->TargetID(), 0);
    // Having no rows at opening does not close the popup, unlike losing the last row in Refresh;
    // target 0 means no item, so OK must not reach the handler.
    popup->InvokeOkCallback();
    EXPECT_TRUE(oks.empty());
    EXPECT_TRUE(popup->IsOpen);
}

TEST_F(ShortenPopupTest, ItClosesNextFrameWhenTheQueueIsWithinTheFreeTimeOrStops) {
    Hold(AllFiveMinutes, 5);
    struct Case {
        int32_t remain, freeTime;
        bool queueing;
    };
    // The first two leave 0 and -200 seconds after the free time, so the equal case already
    // closes; the third has time left but a stopped queue.
    for (const Case c : {Case{300, 300, true}, Case{100, 300, true}, Case{3600, 0, false}}) {
        job->queueing = c.queueing;
        UIShortenPopup* popup = OpenFor(c.remain, c.freeTime);
        ASSERT_NE(popup, nullptr);
        if (c.queueing) {
            EXPECT_LE(popup->AmountSlider()->MaxValue(), 0) << c.remain << " of " << c.freeTime;
        }
        // Opening succeeds in each case; the check that closes the popup runs with the frame.
        EXPECT_TRUE(popup->IsOpen);
        Frame();
        EXPECT_FALSE(popup->IsOpen) << c.remain << " of " << c.freeTime;
        EXPECT_EQ(UI().StackCount(), 0u);
        job->queueing = true;
    }
}

TEST_F(ShortenPopupTest, ItClosesWhenItsBuildingGoes) {
    Hold(AllFiveMinutes, 5);
    UIShortenPopup* popup = OpenFor(3600, 0);
    ASSERT_NE(popup, nullptr);
    // Destroyed at once, so the popup's building is already gone when the next frame runs.
    Motor::Object::DestroyImmediate((*slots)[1]->gameObject());
    Frame();
    EXPECT_FALSE(popup->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
