// The alliance gift screen headless on the screen fixture with its sample templates: the gifts listed until
// their delete time, the expiry while open, the clear-all button, an opened gift's title, and a second push
// for a listed gift.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceGiftPopup.h"
#include "app/scenes/Easel.h"
#include "controllers/AllianceController.h"
#include "core/TimeSpan.h"
#include "data/Item.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/user/AllianceGift.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceGiftListItem;
using Client::AllianceGiftPopup;

constexpr int32_t Gacha = 3000003;
constexpr int32_t Day = 86400; // the sample's expire and delete spans

class AllianceGiftScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path : {AllianceGiftPopup::Path, AllianceGiftListItem::Path})
            AddSampleTemplate(path);
        JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Normal);
    }
    Model::UserComponents::UserAllianceComponent& Member() { return Hub().CurrentUser()->Alliance(); }
    // The user's clock follows the fixture's.
    void Pass(int64_t seconds) {
        Clock() = DateTime(Clock().Ticks() + seconds * TimeSpan::TicksPerSecond);
        Hub().CurrentUser()->SetNow(Clock());
        Frame();
    }
    // On the popup layer, as the hub makes it: a full popup hides the main layer.
    AllianceGiftPopup* Show() {
        auto* popup = UI().LoadPopupUI<AllianceGiftPopup>(AllianceGiftPopup::Path,
                                                          CurrentScene().PopupLayer()->transform(), true);
        Client::Easel::Fill(popup->transform());
        popup->OpenPopupMenu();
        Frame();
        return popup;
    }
    static std::vector<AllianceGiftListItem*> Rows(AllianceGiftPopup& popup) {
        std::vector<AllianceGiftListItem*> rows;
        for (auto* row : popup.GetComponentsInChildren<AllianceGiftListItem>(true))
            if (row->gameObject()->activeSelf() && row->Data) rows.push_back(row);
        return rows;
    }
    static bool Enabled(Client::Button* button) { return button->MGUIButton()->interactable(); }
};

TEST_F(AllianceGiftScreenTest, WithoutGiftsTheEmptyLabelShowsAndClearAllIsDisabled) {
    auto* popup = Show();
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_TRUE(popup->Factors()->empty());
    EXPECT_TRUE(popup->EmptyMessage()->gameObject()->activeSelf());
    EXPECT_FALSE(Enabled(popup->ClearButton()));
}

TEST_F(AllianceGiftScreenTest, GiftsLeaveAtTheirDeleteTimeAndTurnExpiredWhileShown) {
    Member().AddGift(1, Gacha);
    Pass(Day + 10); // gift 1: expired, not deleted
    Member().AddGift(2, Gacha);
    Pass(Day - 20); // gift 1: 10 s to its delete time; gift 2: 30 s to expire
    auto* popup = Show();
    ASSERT_EQ(popup->Factors()->size(), 2u);
    EXPECT_TRUE(Enabled(popup->ClearButton())) << "gift 1 is expired";
    EXPECT_FALSE(popup->EmptyMessage()->gameObject()->activeSelf());

    Pass(11);
    ASSERT_EQ(popup->Factors()->size(), 1u) << "gift 1 left by itself";
    EXPECT_EQ(popup->Factors()->front()->Key, 2);
    EXPECT_FALSE(Enabled(popup->ClearButton()));
    auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows.front()->Open()->gameObject()->activeSelf());

    Pass(20);
    EXPECT_FALSE(rows.front()->Open()->gameObject()->activeSelf());
    EXPECT_TRUE(rows.front()->Clear()->gameObject()->activeSelf());
    EXPECT_TRUE(rows.front()->Expire()->gameObject()->activeSelf());
    EXPECT_TRUE(Enabled(popup->ClearButton())) << "the expiry enables clear-all";

    // A gift that had its delete time is never listed.
    popup->ClosePopupMenu();
    Pass(Day + 1);
    popup->OpenPopupMenu();
    EXPECT_TRUE(popup->Factors()->empty());
}

TEST_F(AllianceGiftScreenTest, ClearAllKeepsOpenableGiftsAndAnOpenedGiftNamesItsFirstItem) {
    Member().AddGift(1, Gacha);
    Member().AddGift(2, Gacha);
    Member().AddGift(3, Gacha);
    Member().AddOpenItem(1, 1700002, 4);
    Member().AddOpenItem(1, 1700001, 3);
    Member().AddOpenItem(3, 1700003, 1);
    auto* popup = Show();
    ASSERT_EQ(popup->Factors()->size(), 3u);
    const auto item = Model::Item::Get(1700001);
    ASSERT_TRUE(item);
    std::vector<std::string> titles;
    for (auto* row : Rows(*popup))
        titles.push_back(row->TimerTitle()->Text().value_or(""));
    // The smallest item id, its count, and the dots of more than one kind one space after it; a gift of one
    // kind reads its item and count alone.
    const auto only = Model::Item::Get(1700003);
    ASSERT_TRUE(only);
    EXPECT_NE(std::find(titles.begin(), titles.end(), item->Name() + " x3 ..."), titles.end())
        << ::testing::PrintToString(titles);
    EXPECT_NE(std::find(titles.begin(), titles.end(), only->Name() + " x1"), titles.end())
        << ::testing::PrintToString(titles);

    // A second push for a listed gift adds no row.
    popup->Receive(2);
    EXPECT_EQ(popup->Factors()->size(), 3u);

    Requests().Clear();
    popup->ClearUnopenableGifts();
    ASSERT_EQ(popup->Factors()->size(), 1u);
    EXPECT_EQ(popup->Factors()->front()->Key, 2);
    EXPECT_EQ(Requests().To(Routes::Alliance::ClearUnopenableGifts).size(), 1u);
    EXPECT_EQ(Member().Gifts().Count(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
