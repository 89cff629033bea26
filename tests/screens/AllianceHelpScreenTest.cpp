// The alliance help list headless on the screen fixture with its sample templates: opened from the hub
// after the requests are refreshed, the own requests before the helpable ones, what a row shows, the queue
// names, and the help-all button.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceMainPopup.h"
#include "alliance/AllianceUIBind.h"
#include "alliance/AllianceUIBindHelper.h"
#include "alliance/UIAllianceSupportPopup.h"
#include "app/scenes/Easel.h"
#include "controllers/AllianceController.h"
#include "data/Building.h"
#include "data/Research.h"
#include "engine/ui/Text.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceSupportComponentParameter.h"
#include "model/user/UserAllianceComponent.h"
#include "net/connection/Routes.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The initializer runs before main, which registers the environment in time for RUN_ALL_TESTS to
// set it up ahead of the first test. GoogleTest owns the environment from then on, so it must not
// be deleted here; the variable exists only to make the call happen.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceHelpScrollElement;
using Client::AllianceSupportScrollListData;
using Client::AllianceUIBind;
using Client::UIAllianceSupportPopup;
using Model::AllianceSupport;
using Model::AllianceSupportTrait;

// The second member that Join adds, shown as "Ada". Gone below is deliberately never added, so a
// request of his has no member to take a name from.
constexpr int32_t Other = 2002;
constexpr int32_t Gone = 2009; // asked, then left the alliance

// Builds one help request. Each helper is stored under his own id, so the number of helpers is the
// help count: three helpers with maxCount 5 read as 3/5. The queue id is ten times the support id
// (request 3 has queue 30), which keeps the two distinguishable.
std::shared_ptr<AllianceSupport> Request(int32_t id, int32_t asker, int32_t maxCount,
                                         std::vector<int32_t> helpers,
                                         AllianceSupportTrait trait = AllianceSupportTrait::Forge,
                                         int32_t target = 0) {
    auto request = std::make_shared<AllianceSupport>();
    request->supportID = id;
    request->userID = asker;
    request->queueID = id * 10;
    request->maxCount = maxCount;
    request->targetTrait = trait;
    request->targetID = target;
    for (const int32_t helper : helpers)
        request->helpers->Add(helper, helper);
    return request;
}

// Packs requests into the reply body that both the refresh and the help-all route are answered
// with. The map is keyed by supportID, so give each request in one table its own id.
std::shared_ptr<Model::AllianceSupportComponentParameter>
Table(std::vector<std::shared_ptr<AllianceSupport>> requests, int32_t total = 0) {
    Model::AllianceSupportComponentParameter::RequestMap map;
    for (auto& request : requests)
        map.Add(request->supportID, request);
    return std::make_shared<Model::AllianceSupportComponentParameter>(map, total);
}

class AllianceHelpScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the templates would be added to a fixture that is not ready.
        if (HasFatalFailure()) return;
        for (const char* path : {UIAllianceSupportPopup::Path, AllianceHelpScrollElement::Path})
            AddSampleTemplate(path);
    }
    // Puts the player and Ada in alliance 77. The id is set on the alliance and on the user alike,
    // and the two must agree. Ada's level of 1234 differs from her castle's 3 and is large enough
    // to need a thousands separator, so a row showing the wrong level or format is noticed.
    std::shared_ptr<Model::Alliance> Join() {
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                                Localization::LanguageCode::None);
        alliance->SetID(77);
        const int32_t me = Hub().CurrentUser()->ID();
        alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(
            me, "me", 5, 5, 1000, Model::AllianceMemberGrade::Normal, 0));
        alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(
            Other, "Ada", 1234, 3, 900, Model::AllianceMemberGrade::Normal, 0));
        Hub().Alliance().SetAlliance(alliance);
        Hub().CurrentUser()->Alliance().SetAllianceID(77);
        return alliance;
    }
    // Replies to the latest call on the route, then runs a frame before the test looks at the
    // result. The assertion is fatal only to this helper: when no call was made, the test itself
    // carries on after it.
    void Answer(std::string_view route, std::any reply) {
        const auto calls = Requests().To(route);
        ASSERT_FALSE(calls.empty()) << route;
        Requests().Reply(calls.back(), std::move(reply));
        Frame();
    }
    static std::vector<AllianceHelpScrollElement*> Rows(UIAllianceSupportPopup& popup) {
        std::vector<AllianceHelpScrollElement*> rows;
        // The shown rows: the list keeps its template hidden beside them.
        for (auto* row : popup.GetComponentsInChildren<AllianceHelpScrollElement>(true))
            if (row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
};

TEST_F(AllianceHelpScreenTest, TheHubRefreshesThenListsOwnRequestsFirstAndHelpAllAsksTheServer) {
    Join();
    const int32_t me = Hub().CurrentUser()->ID();
    auto* hub = AllianceUIBind::Load(CurrentScene().PopupLayer()->transform(), Hub());
    ASSERT_NE(hub, nullptr);
    Requests().Clear();
    hub->OpenAllianceSupport();
    ASSERT_EQ(Requests().To(Routes::AllianceSupport::UpdateSupport).size(), 1u);
    EXPECT_EQ(hub->SupportPopup()->IsOpen, false) << "the list opens on the answer";
    // Another's helpable request, one I helped, then my own.
    Answer(Routes::AllianceSupport::UpdateSupport.Name,
           Table({Request(1, Other, 5, {7, 8, 9}), Request(2, Other, 5, {me}), Request(3, me, 4, {Other})}));
    UIAllianceSupportPopup* popup = hub->SupportPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsOpen);
    // Only request 1 counts: three others helped it, but not the player. Request 2 already has the
    // player's help and request 3 is his own. The list therefore has two rows, with request 3
    // first although it came last in the table.
    EXPECT_EQ(Client::AllianceUIBindHelper::SupportableCount(Hub()), 1);
    ASSERT_EQ(popup->Rows()->size(), 2u);
    ASSERT_NE(popup->EmptyText(), nullptr);
    EXPECT_FALSE(popup->EmptyText()->gameObject()->activeSelf()) << "rows and the empty text together";
    EXPECT_EQ(popup->Rows()->at(0)->UserName, "me");
    EXPECT_EQ(popup->Rows()->at(1)->UserName, "Ada");
    // The hub's popup is laid out in the design size, as the window shows it.
    Client::Easel::Fill(popup->transform());
    // The popup got its size after the list was first filled, so the list is filled again and a
    // frame run before the rows are read.
    hub->UpdateAllianceSupportList();
    Frame();

    const auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 2u);
    // Picked by name, so the checks below do not depend on the order in which the components are
    // found.
    AllianceHelpScrollElement* ada = rows[0]->Name()->Text().value_or("") == "Ada" ? rows[0] : rows[1];
    // The lord's level, named so (the member list gives the castle's).
    EXPECT_EQ(ada->Level()->Text().value_or(""), "Lord Lv.1,234");
    EXPECT_EQ(ada->QueName()->Text().value_or(""), "Forge");
    EXPECT_EQ(ada->HelpCnt()->Text().value_or(""), "Help 3/5");
    // Compared as a share of the slider's own maximum, so the check holds for any scale: 0.6 of 1,
    // or 3 of 5.
    EXPECT_FLOAT_EQ(ada->HelpCntSlider()->Value(), ada->HelpCntSlider()->MaxValue() * 3.0f / 5.0f);

    Requests().Clear();
    ASSERT_TRUE(popup->gameObject()->activeInHierarchy());
    Tap("Group_Bottom/Btn_Help");
    ASSERT_EQ(Requests().To(Routes::AllianceSupport::Support).size(), 1u);
    // The reply holds only the player's own request 3. It replaces the earlier table, so nothing
    // helpable remains and the refilled list drops from two rows to one.
    Answer(Routes::AllianceSupport::Support.Name, Table({Request(3, me, 4, {Other})}, 1));
    EXPECT_EQ(Client::AllianceUIBindHelper::SupportableCount(Hub()), 0);
    // The scenes' help notification fills the open list again.
    hub->UpdateAllianceSupportList();
    EXPECT_EQ(popup->Rows()->size(), 1u);
}

// Join is left out on purpose. Checking all calls rather than one route also catches a request
// sent anywhere else.
TEST_F(AllianceHelpScreenTest, OutsideAnAllianceTheHubNeitherRefreshesNorOpens) {
    auto* hub = AllianceUIBind::Load(CurrentScene().PopupLayer()->transform(), Hub());
    Requests().Clear();
    hub->OpenAllianceSupport();
    hub->SupportAll();
    EXPECT_TRUE(Requests().Calls().empty());
}

TEST_F(AllianceHelpScreenTest, QueueNamesByKindAndAnAskerWhoLeftGivesNoRow) {
    Join();
    const auto castle = Model::Building::Get(1100101);
    // The construction case relies on this: a building's name carries the level being built, so a
    // level 1 target reads "Lv.2." and needs a next building. Research uses the target's own tier,
    // not raised by one.
    ASSERT_TRUE(castle && castle->Level() == 1 && castle->NextBuilding());
    const auto research = Model::Research::Get(101101);
    ASSERT_TRUE(research);
    struct Case {
        AllianceSupportTrait trait;
        int32_t target;
        std::string name;
    };
    // Id 999 stands for a target that is not in the tables; the name then falls back to the plain
    // kind, as it does for the kinds given target 0.
    const std::vector<Case> cases = {
        {AllianceSupportTrait::Construction, 1100101, "Lv.2." + castle->Name()},
        {AllianceSupportTrait::Construction, 999, "Construction"},
        {AllianceSupportTrait::Study, 101101,
         "Lv." + std::to_string(research->Tier()) + "." + research->Name()},
        {AllianceSupportTrait::Study, 999, "Study"},
        {AllianceSupportTrait::Forge, 0, "Forge"},
        {AllianceSupportTrait::Treatment, 0, "Treatment"},
        {AllianceSupportTrait::Invalid, 0, "Invalid"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AllianceSupportScrollListData::GetQueueName(*Request(1, Other, 5, {}, c.trait, c.target)),
                  c.name)
            << c.name;
    EXPECT_EQ(AllianceSupportScrollListData::Get(*Request(1, Gone, 5, {})), nullptr);
}

TEST_F(AllianceHelpScreenTest, WithoutRequestsTheListIsEmptyAndHelpAllWithoutSubscriberDoesNothing) {
    Join();
    // Opened directly instead of through the hub, so nothing listens to the help-all button: the
    // tap below must send no request and leave the popup open.
    auto* popup = Open<UIAllianceSupportPopup>(UIAllianceSupportPopup::Path);
    popup->OpenPopupMenu();
    popup->UpdateList({});
    Frame();
    EXPECT_TRUE(Rows(*popup).empty());
    ASSERT_NE(popup->EmptyText(), nullptr);
    EXPECT_TRUE(popup->EmptyText()->gameObject()->activeSelf()) << "an empty list says nothing";
    auto* text = popup->EmptyText()->GetComponent<Motor::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "No member needs help right now.");
    Requests().Clear();
    Tap("Group_Bottom/Btn_Help");
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_TRUE(popup->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
