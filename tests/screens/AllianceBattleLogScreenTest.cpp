// The alliance battle log headless on the screen fixture with its sample templates: the rows newest first
// from the server's answer, the names with and without an alliance tag, the replay's expiry limit, and an
// answer without a log.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Easel.h"
#include "battle/AllianceBattleLogPopup.h"
#include "controllers/AllianceController.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/MagicValue.h"
#include "data/ToastTrait.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/BattleLog.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Drives the battle log popup against a server whose answers the tests give by hand: a test opens
// the popup, finds its request by route, replies to it and reads the rows after one more frame.
// SetUp has to run first, because it adds the templates and joins the alliance whose world
// component holds the logs. The first test follows the list from the request to the names, icons
// and caption of its rows. The second sets the data of one row directly, so that the battle's age
// stands exactly on the replay limit.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceBattleLogData;
using Client::AllianceBattleLogItem;
using Client::AllianceBattleLogPopup;
using LogList = std::vector<std::shared_ptr<Model::AllianceBattleLog>>;

class AllianceBattleLogScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the templates and the alliance would be set up on an unfinished fixture.
        if (HasFatalFailure()) return;
        for (const char* path : {AllianceBattleLogPopup::Path, AllianceBattleLogItem::Path})
            AddSampleTemplate(path);
        alliance = JoinSampleAlliance(Hub(), Model::AllianceMemberGrade::Normal);
    }
    // The id runs through both names, so entry 2 carries host2 and foe2 and a text found in a row
    // tells its entry. The age is subtracted from the fixture's clock: a larger secondsAgo is an
    // older battle. An empty opponentAlliance stands for an opponent without an alliance.
    std::shared_ptr<Model::AllianceBattleLog> Log(int64_t id, int64_t secondsAgo, bool attacker, bool won,
                                                  std::string opponentAlliance) {
        return std::make_shared<Model::AllianceBattleLog>(
            id, Clock() - TimeSpan::FromSeconds(secondsAgo), attacker, won, "host" + std::to_string(id),
            std::move(opponentAlliance), "foe" + std::to_string(id));
    }
    AllianceBattleLogPopup* Show() {
        auto* popup = UI().LoadPopupUI<AllianceBattleLogPopup>(
            AllianceBattleLogPopup::Path, CurrentScene().PopupLayer()->transform(), true);
        Client::Easel::Fill(popup->transform());
        popup->OpenPopupMenu();
        Frame();
        return popup;
    }
    // A row counts by its own active flag, not by that of its parents, and must hold data, so
    // callers may read Data without a check.
    std::vector<AllianceBattleLogItem*> Rows(AllianceBattleLogPopup& popup) {
        std::vector<AllianceBattleLogItem*> rows;
        for (auto* row : popup.GetComponentsInChildren<AllianceBattleLogItem>(true))
            if (row->gameObject()->activeSelf() && row->Data) rows.push_back(row);
        return rows;
    }
    std::shared_ptr<Model::Alliance> alliance;
};

TEST_F(AllianceBattleLogScreenTest, OpeningAsksForNewLogsAndListsThemNewestFirstWithTheirNames) {
    // Added before the popup opens, so the model already holds one entry while the list is still
    // expected to be empty.
    alliance->World().AddBattleLog(Log(1, 3600, true, true, "FOE"));
    auto* popup = Show();
    const auto asked = Requests().To(Routes::Alliance::UpdateBattleLog);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(popup->Logs()->empty()) << "the rows wait for the answer";

    // The ages are 60, 600 and 3600 seconds for the ids 2, 3 and 1. Sorting by id in either
    // direction, or keeping the order of arrival, would not give the expected 2, 3, 1.
    auto fresh =
        std::make_shared<LogList>(LogList{Log(2, 60, false, false, ""), Log(3, 600, true, false, "FOE")});
    Requests().Reply(asked[0], fresh);
    Frame();
    ASSERT_EQ(popup->Logs()->size(), 3u);
    std::vector<int64_t> order;
    for (const auto& row : *popup->Logs())
        order.push_back(row->BattleID);
    EXPECT_EQ(order, (std::vector<int64_t>{2, 3, 1}));

    auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 3u);
    // Looking rows up by id keeps the checks below independent of the order in which the child
    // search returns them.
    std::map<int64_t, AllianceBattleLogItem*> byID;
    for (auto* row : rows)
        byID[row->Data->BattleID] = row;
    EXPECT_EQ(byID[2]->AllyName()->Text().value_or(""), "[RVN]host2");
    EXPECT_EQ(byID[2]->EnemyName()->Text().value_or(""), "foe2") << "no alliance: no brackets";
    EXPECT_EQ(byID[3]->EnemyName()->Text().value_or(""), "[FOE]foe3");
    // Entries 2 and 3 are both lost battles, but 3 was an attack and 2 a defence, so this arrow
    // follows the side and not the result.
    EXPECT_TRUE(byID[3]->transform()->Find("Icon_Arrow_Win")->gameObject()->activeSelf());
    EXPECT_FALSE(byID[2]->transform()->Find("Icon_Arrow_Win")->gameObject()->activeSelf());
    EXPECT_TRUE(byID[1]->transform()->Find("Icon_Win")->gameObject()->activeSelf());
    EXPECT_TRUE(byID[2]->transform()->Find("Icon_Lose")->gameObject()->activeSelf());
    // A battle's age stands after a caption that makes it the time since the battle, neither a bare
    // "10 min" nor "Fought 10 min", which reads as the fight's length.
    const auto* caption = byID[3]->transform()->Find("Caption_Time");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->gameObject()->activeInHierarchy());
    EXPECT_EQ(caption->gameObject()->GetComponent<Motor::Text>()->text(), "Time since battle");
    const auto* text = caption->gameObject()->GetComponent<Motor::Text>();
    // Compares the width the text asks for with the width of its own rectangle, so a longer
    // caption or a narrower template fails here.
    EXPECT_LE(text->preferredWidth(), Motor::RectTransformUtility::LocalRect(*text->rectTransform()).width)
        << "the caption is cut";
    EXPECT_FALSE(byID[3]->TimeLabel()->Text().value_or("").empty());
}

TEST_F(AllianceBattleLogScreenTest, ABattleReplaysUpToTheExpiryAndAnAnswerWithoutALogStaysWithAToast) {
    auto* popup = Show();
    Requests().Reply(Requests().To(Routes::Alliance::UpdateBattleLog)[0], std::make_shared<LogList>());
    Frame();
    const int32_t limit = Model::MagicValue::Get("magic.InitValue.ReplayExpirationDate");
    ASSERT_GT(limit, 0);
    auto* row = popup->gameObject()->GetComponentInChildren<AllianceBattleLogItem>(true);
    if (row == nullptr) {
        // No row was made for an empty list: make one from the row template.
        row = UI().LoadUI<AllianceBattleLogItem>(AllianceBattleLogItem::Path, popup->transform());
    }
    ASSERT_NE(row, nullptr);
    row->Initialize();
    auto data = std::make_shared<AllianceBattleLogData>();
    data->BattleID = 99;
    // The age equals the limit to the second, which is still allowed. This holds as long as the
    // clock gives the same time when the row is clicked.
    data->BattleEndTime = TimeHelper::Now() - TimeSpan::FromSeconds(limit);
    row->Data = data;

    Requests().Clear();
    row->OnClickReplay();
    const auto fetched = Requests().To(Routes::World::GetBattleLog);
    ASSERT_EQ(fetched.size(), 1u) << "exactly at the limit";

    // The row shares this data object, so the change reaches it without setting Data again. The
    // age is now the limit plus one second, the first that is refused.
    data->BattleEndTime = data->BattleEndTime - TimeSpan::FromSeconds(1);
    EXPECT_EQ(CodeOf([&] { row->OnClickReplay(); }), ExceptionCode::BattleReplayExpired);
    // The one request counted is the earlier one, still unanswered; the refused click must not add
    // a second.
    EXPECT_EQ(Requests().To(Routes::World::GetBattleLog).size(), 1u) << "nothing more is asked";

    // A null pointer is the answer without a log. It goes to the request made at the limit, so the
    // toast comes from the reply and not from the age check.
    Requests().Reply(fetched[0], std::shared_ptr<Model::World::BattleLog>());
    Frame();
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::ReplyExpired);
    EXPECT_TRUE(popup->IsOpen) << "the list stays";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
