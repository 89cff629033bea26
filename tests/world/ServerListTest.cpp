// The server list over the sample templates: one row per server in the order received, the throne holder's
// line only where the throne is held, "(unnamed)" for a server without a name, the own server's row without a
// move button; the move's checks in their order, its confirmation naming the server and the restart on a true
// answer only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/GameController.h"
#include "data/Building.h"
#include "data/BuildingTrait.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "net/connection/DistributorController.h"
#include "net/connection/Routes.h"
#include "net/connection/ServerMoveRoute.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "world/serverlist/UIServerListPopup.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UIServerListItem;
using Client::UIServerListPopup;

std::shared_ptr<Model::ServerInfo> Server(int32_t id, std::optional<std::string> name,
                                          std::optional<std::string> king = std::nullopt) {
    auto info = std::make_shared<Model::ServerInfo>();
    info->ServerID = id;
    info->ServerName = std::move(name);
    if (king) {
        info->KingName = king;
        info->ConquerorShortName = "NRM";
    }
    return info;
}

bool Active(Motor::GameObject* object) {
    return object != nullptr && object->activeSelf();
}

class ServerListTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        AddSampleTemplate(std::string(UIServerListPopup::AssetPath));
        AddSampleTemplate(std::string(UIServerListItem::AssetPath));
        AddSampleTemplate("UI_Prefabs/Common/Alliance_Flag_Item");
        Hub().Distributor().SetServerInfo(Server(1, "Local"));
        popup = UI().LoadUI<UIServerListPopup>(UIServerListPopup::AssetPath,
                                               CurrentScene().PopupLayer()->transform());
        ASSERT_NE(popup, nullptr);
    }
    Model::User& Player() { return *Hub().CurrentUser(); }
    // Opens the list and answers it with the three sample servers.
    std::vector<UIServerListItem*> OpenAnswered() {
        Requests().Clear();
        popup->OpenPopupMenu();
        const auto asked = Requests().To(Routes::Account::GetServerList);
        EXPECT_EQ(asked.size(), 1u);
        if (asked.empty()) return {};
        auto list = std::make_shared<std::vector<std::shared_ptr<Model::ServerInfo>>>();
        list->push_back(Server(1, "Local"));
        list->push_back(Server(2, "Northmarch", "Aldric"));
        list->push_back(Server(3, std::nullopt));
        Requests().Reply(asked.back(), list);
        Frame();
        Frame();
        // Bound rows only (the row template is one too), inactive ones included: a full-screen popup hides
        // the layer the fixture opens it on.
        std::vector<UIServerListItem*> rows;
        for (auto* row : popup->transform()->GetComponentsInChildren<UIServerListItem>(true))
            if (row->Data && row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }

    UIServerListPopup* popup = nullptr;
};

TEST_F(ServerListTest, RowsShowTheServersInTheirOrderAndOnlyOthersCanBeMovedTo) {
    const auto rows = OpenAnswered();
    ASSERT_EQ(popup->Rows().size(), 3u);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->ServerNum()->Text(), "#1");
    EXPECT_EQ(rows[0]->ServerNameLabel()->Text(), "Local");
    // The own server: the portrait, no move button; no holder line without a holder.
    EXPECT_FALSE(Active(rows[0]->MoveButton()->gameObject()));
    EXPECT_TRUE(Active(rows[0]->UserImageNode()));
    EXPECT_FALSE(Active(rows[0]->AllianceKingNode()));
    EXPECT_FALSE(Active(rows[0]->AllianceFlagNode()));
    // A held throne: the holder's tag and name; another server has a move button.
    EXPECT_TRUE(Active(rows[1]->AllianceKingNode()));
    EXPECT_EQ(rows[1]->KingNameLabel()->Text(), "Aldric");
    EXPECT_EQ(rows[1]->AllianceAbbrLabel()->Text(), "[NRM]");
    EXPECT_TRUE(Active(rows[1]->MoveButton()->gameObject()));
    EXPECT_FALSE(Active(rows[1]->UserImageNode()));
    EXPECT_EQ(rows[2]->ServerNameLabel()->Text(), "(unnamed)");
    EXPECT_FALSE(Active(rows[2]->AllianceKingNode()));

    // A second opening asks afresh and drops the earlier rows.
    popup->ClosePopupMenu();
    EXPECT_EQ(OpenAnswered().size(), 3u);
    EXPECT_EQ(popup->Rows().size(), 3u);
}

// The checks in their order: the first that fails names the refusal.
TEST_F(ServerListTest, TheMoveIsRefusedByTheFirstCheckThatFails) {
    Model::User& user = Player();
    EXPECT_EQ(UIServerListItem::MoveRefusal(user), std::nullopt);
    user.Alliance().SetAllianceID(9);
    EXPECT_EQ(UIServerListItem::MoveRefusal(user), "TeleportUnableAlliance");
    user.Account().SetMigrationCount(1);
    EXPECT_EQ(UIServerListItem::MoveRefusal(user), "TeleportUnableLimit") << "the limit is checked first";
    user.Account().SetMigrationCount(0);
    user.Alliance().SetAllianceID(0);
    ASSERT_NE(user.City().CastleBuildingKey(), 0);
    user.City().SetBuilding(user.City().CastleBuildingKey(),
                            Model::Building::GetID(Model::BuildingTrait::Castle, 7));
    EXPECT_EQ(UIServerListItem::MoveRefusal(user), "TeleportUnableCastleLevel");
    user.City().SetBuilding(user.City().CastleBuildingKey(),
                            Model::Building::GetID(Model::BuildingTrait::Castle, 6));
    EXPECT_EQ(UIServerListItem::MoveRefusal(user), std::nullopt);

    auto reinforcement = std::make_shared<Model::World::March>();
    reinforcement->SetID(77);
    user.Army().AddReinforcement(reinforcement);
    EXPECT_EQ(UIServerListItem::MoveRefusal(user), "TeleportUnableMarching");
    auto march = std::make_shared<Model::World::March>();
    march->SetID(Model::World::March::GetMarchID(user.ID(), 1));
    user.World().UpdateMarch(march);
    EXPECT_EQ(UIServerListItem::MoveRefusal(user), "TeleportUnableMarching");

    // Through the button: the refusal's popup and nothing sent.
    const auto rows = OpenAnswered();
    ASSERT_EQ(rows.size(), 3u);
    Requests().Clear();
    rows[1]->ClickAction();
    EXPECT_EQ(Presented().popups, std::vector<std::string>{"TeleportUnableMarching"});
    EXPECT_TRUE(Requests().To(Routes::Account::MoveServer).empty());
}

// All checks passed: the confirmation names the server chosen (its number when it has no name) and its OK
// asks the server; true restarts the client, false changes nothing.
TEST_F(ServerListTest, AConfirmedMoveRestartsOnlyOnATrueAnswer) {
    const auto rows = OpenAnswered();
    ASSERT_EQ(rows.size(), 3u);
    rows[2]->ClickAction();
    ASSERT_FALSE(Presented().popups.empty());
    EXPECT_EQ(Presented().popups.back(), "MoveServer");
    EXPECT_EQ(Presented().popupMessages.back(), "Move to server #3?");
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved);
        rows[1]->ClickAction();
        ASSERT_FALSE(Presented().popups.empty());
        EXPECT_EQ(Presented().popups.back(), "MoveServer");
        EXPECT_EQ(Presented().popupMessages.back(), "Move to server Northmarch?");
        Requests().Clear();
        ASSERT_TRUE(Presented().popupOks.back());
        Presented().popupOks.back()();
        const auto sent = Requests().To(Routes::Account::MoveServer);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Arg<int32_t>(0), 2);
        EXPECT_EQ(sent[0].Arg<int32_t>(1), -1);
        EXPECT_EQ(sent[0].Arg<int32_t>(2), -1);
        Requests().Reply(sent[0], moved);
        Frame();
        EXPECT_EQ(Presented().restarts, moved ? 1 : 0);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
