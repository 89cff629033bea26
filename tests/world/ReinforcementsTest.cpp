// The reinforcements of a place: who is stationed or on the way, the summary, the one action per row and
// the countdown's format.
#include <memory>

#include "app/assets/AssetAssist.h"
#include "data/PlayerIcon.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "hud/UIUserProfile.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/marches/UIReinforcementsPopup.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::ReinforcementAction;
using Client::UIReinforcementsListItem;
using Client::UIReinforcementsPopup;
using Model::World::Coordinate;
using Model::World::MarchStatus;

// Ticks in one second, so a tick is 100 nanoseconds; 60 * Second added to a tick count is one
// minute.
constexpr int64_t Second = 10'000'000;

class ReinforcementsTest : public ScreenFixture {
protected:
    // Builds a march that ends one minute after the fixture's clock. Its ID is derived from owner
    // and object together, so marches kept side by side must differ in at least one of them; the
    // first test varies the owner and keeps object 1. All troops go under a single key, so the
    // march's total is exactly `troops`.
    std::shared_ptr<Model::AllianceMarchInfo> Info(int32_t owner, int32_t object, MarchStatus status,
                                                   Coordinate to, int32_t troops) {
        auto info = std::make_shared<Model::AllianceMarchInfo>();
        info->MarchID = Model::World::March::GetMarchID(owner, object);
        info->Status = status;
        info->Destination = to;
        info->MarchOwnerName = "Owner" + std::to_string(owner);
        info->EndTime = DateTime(now.Ticks() + 60 * Second);
        info->troops = std::make_shared<Model::AllianceMarchInfo::TroopMap>();
        info->troops->Set(4010101, troops);
        return info;
    }
};

TEST_F(ReinforcementsTest, ListsStationedAndArrivingMarchesOfThePlace) {
    AddSampleTemplate(UIReinforcementsPopup::AssetPath);
    AddSampleTemplate(UIReinforcementsListItem::AssetPath);
    auto alliance = std::make_shared<Model::Alliance>();
    Hub().SetCurrentAlliance(alliance);
    const Coordinate keep(30, 40);
    Client::UserProfileImage::Register();
    LoadSampleAtlas("spriteatlas.ui_icon");
    // Of the four marches only the first two belong in the list. 503 has the right place but is
    // gathering, and 504 is reinforcing but at (1, 1); their 999 troops would show in the totals
    // if either were counted.
    auto stationed = Info(501, 1, MarchStatus::Reinforcing, keep, 1200);
    stationed->MarchOwnerIconIndex = 2;
    alliance->World().UpdateMemberMarch(stationed);
    alliance->World().UpdateMemberMarch(Info(502, 1, MarchStatus::Marching, keep, 80));
    alliance->World().UpdateMemberMarch(Info(503, 1, MarchStatus::Gathering, keep, 999));
    alliance->World().UpdateMemberMarch(Info(504, 1, MarchStatus::Reinforcing, Coordinate(1, 1), 999));
    auto* target = Motor::GameObject::Create("Keep")->AddComponent<Client::TileModel>();
    target->InitializeTile(keep, nullptr);
    auto* popup = UI().LoadUI<UIReinforcementsPopup>(UIReinforcementsPopup::AssetPath,
                                                     CurrentScene().PopupLayer()->transform());
    ASSERT_NE(popup, nullptr);
    popup->Setup(target);
    // Rows and summary count differently: both the stationed and the arriving march get a row, but
    // the summary takes the stationed one alone. Hence 1 unit and 1,200 troops, not 2 and 1,280.
    EXPECT_EQ(popup->Rows().size(), 2u);
    EXPECT_EQ(popup->UnitCount()->Text().value_or(""), "1");
    EXPECT_EQ(popup->TroopsCurrent()->Text().value_or(""), "1,200")
        << "a count of thousands reads with its comma";
    EXPECT_EQ(popup->LocationText()->Text().value_or(""), "(30, 40)");
    // The stationed owner's row shows his portrait.
    Frame();
    const auto portrait = Client::AssetAssist::LoadIcon(Model::PlayerIcon::Get(2)->Icon());
    // Without this check a missing icon could match an equally empty sprite in the row and the
    // comparison below would prove nothing.
    ASSERT_NE(portrait, nullptr);
    int shown = 0;
    for (auto* row : popup->transform()->GetComponentsInChildren<UIReinforcementsListItem>(true)) {
        // Children without data are passed over before their march ID is read, then the arriving
        // march's row is dropped by ID.
        if (!row->Data || row->Data->marchID != stationed->MarchID) continue;
        ASSERT_NE(row->Profile(), nullptr) << "the row has a portrait";
        ASSERT_NE(row->Profile()->ProfileImage(), nullptr);
        EXPECT_EQ(row->Profile()->ProfileImage()->MGUIImage()->sprite(), portrait);
        ++shown;
    }
    // Proves that the loop really met the stationed row, and met it once; with no match its checks
    // would never have run.
    EXPECT_EQ(shown, 1);
    Hub().SetCurrentAlliance(nullptr);
}

TEST_F(ReinforcementsTest, OneActionByOwnershipAndPlace) {
    const Coordinate home(10, 10), ally(50, 50);
    // The cases use 999 as somebody else's ID, so it must differ from this one.
    const int32_t me = Hub().LoggedInUser().ID();
    struct Case {
        int32_t owner;
        MarchStatus status;
        Coordinate to;
        ReinforcementAction action;
    } cases[] = {
        {999, MarchStatus::Reinforcing, home, ReinforcementAction::SendBack}, // an ally in my castle
        {999, MarchStatus::Marching, home, ReinforcementAction::None},        // still on its way
        {me, MarchStatus::Marching, ally, ReinforcementAction::SpeedUp},
        {me, MarchStatus::Reinforcing, ally, ReinforcementAction::Withdraw},
        {999, MarchStatus::Reinforcing, ally, ReinforcementAction::None},
    };
    // Each row is judged against `home` alone, without a popup. Another's march can be sent back
    // only once it is stationed at home; the player's own march elsewhere is sped up while
    // marching and withdrawn once stationed.
    for (const Case& c : cases) {
        Client::UIReinforcementsListData row(Info(c.owner, 1, c.status, c.to, 10), nullptr);
        EXPECT_EQ(UIReinforcementsListItem::ActionOf(row, home), c.action)
            << c.owner << " " << static_cast<int>(c.status);
    }
    // 93,784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds; the day is folded into the hours
    // (24 + 2 = 26), and minutes and seconds keep two digits.
    EXPECT_EQ(UIReinforcementsListItem::Remaining(TimeSpan((86400LL + 7200 + 180 + 4) * Second)), "26:03:04");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
