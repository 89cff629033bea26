// The diplomacy screen headless on the screen fixture with its sample templates: the four closed groups,
// opening one closes the other, the Union header's count against the maximum, the bottom bar of the
// requests, accepting without a union place, removing all requests by the server's answer, and the manage
// screen's entry opening the screen through the hub.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "alliance/AllianceManagePopup.h"
#include "alliance/AllianceUIBind.h"
#include "alliance/UIAllianceDiplomacyPopup.h"
#include "controllers/AllianceController.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacy.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMember.h"
#include "model/user/UserAllianceComponent.h"
#include "net/connection/Routes.h"
#include "tests/screens/AllianceMembership.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Works the diplomacy screen through its data source, one flat list that holds the group headers
// and, after the header's fold is switched, the rows of the open group. An empty trait stands for
// the requests, for headers and rows alike. The tests fill the alliance's diplomacy component,
// switch folds or call button handlers, and compare the list, the bottom bar, the toasts and the
// popup stack. Requests to the server are answered by hand, so both a refusal and a success can be
// played through. The last test reaches the screen by the hub's event instead of opening it
// directly.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceDiplomacyListItemData;
using Client::UIAllianceDiplomacyPopup;
using Trait = Model::AllianceDiplomacyTrait;
using Grade = Model::AllianceMemberGrade;

class AllianceDiplomacyScreenTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path : {UIAllianceDiplomacyPopup::Path, Client::AllianceDiplomacyListItem::Path,
                                 Client::AllianceManagePopup::Path, Client::UIAllianceManageGridElement::Path,
                                 "UI_Prefabs/Common/Popup_Basic"})
            AddSampleTemplate(path);
        alliance = JoinSampleAlliance(Hub(), Grade::Master);
        // Written straight into the member component, so that the model names the hub's user as
        // master in addition to the grade given on joining. The alliance has to exist first.
        FieldOf<int32_t>(alliance->Member(), "masterUserID") = Hub().CurrentUser()->ID();
    }
    // Builds the same leaflet for the same id, so a test can call it again to get an expected
    // name. Id 201 gives "Other201" and "O1"; the short name repeats every hundred ids, so 101 has
    // "O1" too and does not identify an alliance.
    static Model::AllianceLeaflet Leaflet(int32_t id) {
        Model::AllianceLeaflet leaflet;
        leaflet.AllianceID = id;
        leaflet.AllianceName = "Other" + std::to_string(id);
        leaflet.AllianceShortName = "O" + std::to_string(id % 100);
        return leaflet;
    }
    // The game is set before the menu opens, and the check of IsOpen keeps a screen that is
    // already open from being opened a second time.
    UIAllianceDiplomacyPopup* Screen() {
        auto* screen = Open<UIAllianceDiplomacyPopup>(UIAllianceDiplomacyPopup::Path);
        screen->SetGame(Hub());
        if (!screen->IsOpen) screen->OpenPopupMenu();
        Frame();
        return screen;
    }
    // Finds a header, open or closed. It returns null when none matches, and the callers use the
    // result at once, so kind has to be one of the groups on the screen.
    static std::shared_ptr<AllianceDiplomacyListItemData> Group(const UIAllianceDiplomacyPopup& screen,
                                                                std::optional<Trait> kind) {
        for (const auto& row : *screen.DataSource())
            if (row->IsGroupView && row->Trait == kind) return row;
        return nullptr;
    }
    // Counts the rows now in the list, not the entries of the model: a closed group gives 0
    // however many alliances it holds.
    static int Items(const UIAllianceDiplomacyPopup& screen, std::optional<Trait> kind) {
        int count = 0;
        for (const auto& row : *screen.DataSource())
            if (!row->IsGroupView && row->Trait == kind) ++count;
        return count;
    }
    static bool BottomShown(const UIAllianceDiplomacyPopup& screen) {
        return screen.GroupBottom()->gameObject()->activeSelf();
    }
    std::shared_ptr<Model::Alliance> alliance;
};

TEST_F(AllianceDiplomacyScreenTest, GroupsOpenOneAtATimeAndTheRequestsShowTheBottomBar) {
    auto& diplomacy = alliance->Diplomacy();
    diplomacy.AddDiplomacy(Leaflet(101), Trait::Union);
    diplomacy.AddDiplomacy(Leaflet(102), Trait::Union);
    diplomacy.AddDiplomacy(Leaflet(103), Trait::Friendly);
    auto* screen = Screen();
    // The three alliances added above are not rows yet, as a group puts its rows into the list
    // when it is opened.
    ASSERT_EQ(screen->DataSource()->size(), 4u) << "four closed groups";
    EXPECT_EQ(screen->DataSource()->at(0)->Trait, Trait::Union);
    EXPECT_FALSE(screen->DataSource()->at(3)->Trait) << "the requests last";

    // The requests group without requests inserts nothing and keeps the bar hidden.
    Group(*screen, std::nullopt)->SwitchFoldState();
    EXPECT_EQ(screen->DataSource()->size(), 4u);
    EXPECT_FALSE(BottomShown(*screen));

    // The requests group was left open by the step before, though it is empty, so this opening
    // also has to close it.
    Group(*screen, Trait::Union)->SwitchFoldState();
    EXPECT_EQ(Items(*screen, Trait::Union), 2);
    EXPECT_FALSE(Group(*screen, std::nullopt)->Foldout) << "the requests group closed";
    // Opening Friendly closes Union.
    Group(*screen, Trait::Friendly)->SwitchFoldState();
    EXPECT_EQ(Items(*screen, Trait::Union), 0);
    EXPECT_EQ(Items(*screen, Trait::Friendly), 1);
    EXPECT_FALSE(Group(*screen, Trait::Union)->Foldout);
    // Closing removes exactly its rows.
    Group(*screen, Trait::Friendly)->SwitchFoldState();
    EXPECT_EQ(screen->DataSource()->size(), 4u);

    // With a request the bar shows.
    diplomacy.AddRequest(Leaflet(201));
    // The request was added while the screen was already open, so opening the group has to read
    // the model again.
    Group(*screen, std::nullopt)->SwitchFoldState();
    EXPECT_EQ(Items(*screen, std::nullopt), 1);
    EXPECT_TRUE(BottomShown(*screen));

    // The headers: the Union count against the maximum, the others alone.
    Client::UIAllianceDiplomacyGroupItem* unionHeader = nullptr;
    // Headers are told apart by their title, and inactive ones are skipped. Count is tested first
    // because a header may have none.
    for (auto* header : screen->Scroll()->GetComponentsInChildren<Client::UIAllianceDiplomacyGroupItem>(true))
        if (header->Count() && header->gameObject()->activeSelf() &&
            header->Title()->Text().value_or("").find("Union") != std::string::npos)
            unionHeader = header;
    ASSERT_NE(unionHeader, nullptr);
    // Two unions were added at the start, and that Union is closed by now must not change the
    // number. The maximum is read from the component, so the check follows the sample tables.
    EXPECT_EQ(unionHeader->Count()->Text().value_or(""),
              "2/" + std::to_string(Model::AllianceComponents::AllianceDiplomacyComponent::UnionMaxCount()));
}

TEST_F(AllianceDiplomacyScreenTest, AcceptingWithoutAUnionPlaceAndRemovingAllRequestsByTheAnswer) {
    auto& diplomacy = alliance->Diplomacy();
    const int32_t max = Model::AllianceComponents::AllianceDiplomacyComponent::UnionMaxCount();
    // Takes every union place with the ids from 300 up to 300 + max - 1. Id 300 is removed further
    // down to free exactly one place.
    for (int32_t i = 0; i < max; ++i)
        diplomacy.AddDiplomacy(Leaflet(300 + i), Trait::Union);
    diplomacy.AddRequest(Leaflet(201));
    auto* screen = Screen();
    Group(*screen, std::nullopt)->SwitchFoldState();
    ASSERT_EQ(Items(*screen, std::nullopt), 1);

    Client::UIAllianceDiplomacyItem* request = nullptr;
    // An item whose data has no trait is a request. Inactive items are skipped, as they may still
    // hold the data of an earlier row.
    for (auto* item : screen->Scroll()->GetComponentsInChildren<Client::UIAllianceDiplomacyItem>(true))
        if (item->CacheData() && !item->CacheData()->Trait && item->gameObject()->activeSelf())
            request = item;
    ASSERT_NE(request, nullptr);
    EXPECT_FALSE(request->RemoveButton()->gameObject()->activeSelf()) << "a request has no remove button";
    EXPECT_TRUE(request->AcceptButton()->gameObject()->activeSelf());
    // The depth of the stack is kept as a base, so the checks below measure what the accept button
    // adds and not how many popups the screen itself needs.
    const std::size_t asked = UI().StackCount();
    request->OnAcceptButtonAction();
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::UnionFull);
    EXPECT_EQ(UI().StackCount(), asked) << "no confirmation without a union place";

    // With a place, the question names the requesting alliance.
    diplomacy.RemoveDiplomacy(300);
    // The same row is pressed again without reopening the screen, so the free place has to be
    // looked up at the press.
    request->OnAcceptButtonAction();
    ASSERT_EQ(UI().StackCount(), asked + 1);
    const auto* question = UI().StackTop()->GetFactor<Client::PopupTextFactor>();
    ASSERT_TRUE(question && question->Message);
    EXPECT_EQ(*question->Message, "Accept the union with " + Leaflet(201).AllianceName.value_or("") + "?");
    // The question is closed without an answer, so the request is not accepted and is still there
    // for the steps below.
    UI().StackTop()->Close();
    Frame();

    // A refusal of "remove all" keeps the requests listed.
    Requests().Clear();
    screen->OnClickRemoveRequestAllButton();
    auto calls = Requests().To(Routes::AllianceDiplomacy::RemoveRequestAll);
    ASSERT_EQ(calls.size(), 1u);
    Requests().Reply(calls.front(), false);
    Frame();
    // The list and the model are checked apart, since a screen that dropped its rows before the
    // answer would leave the model untouched.
    EXPECT_EQ(Items(*screen, std::nullopt), 1);
    EXPECT_EQ(diplomacy.RequestedDiplomacies().Count(), 1);
    // The UnionFull toast from the first press is still recorded, so there is a last toast to read
    // even if the refusal shows none.
    EXPECT_NE(Presented().toasts.back().first, Model::ToastTrait::UnionDenied);

    screen->OnClickRemoveRequestAllButton();
    calls = Requests().To(Routes::AllianceDiplomacy::RemoveRequestAll);
    // The answered call stays in the record, so the second press makes two and the new one is at
    // the back.
    ASSERT_EQ(calls.size(), 2u);
    Requests().Reply(calls.back(), true);
    Frame();
    EXPECT_EQ(Items(*screen, std::nullopt), 0);
    EXPECT_FALSE(BottomShown(*screen));
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::UnionDenied);
}

TEST_F(AllianceDiplomacyScreenTest, TheManageScreensEntryOpensTheScreenAndNoticesRefreshIt) {
    auto* hub = Client::AllianceUIBind::Load(CurrentScene().MainLayer()->transform(), Hub());
    ASSERT_NE(hub, nullptr);
    auto* manage = hub->ManagePopup();
    ASSERT_NE(manage, nullptr);
    manage->Setup();
    EventArgs<> args;
    // Raising the event by hand takes the place of pressing the entry. The manage popup is set up
    // before that, and the test does not open it.
    manage->OpenDiplomacy.Raise(manage, args);
    auto* screen = hub->DiplomacyPopup();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen);
    // The group is opened while it is empty, so the alliance added next can appear only through
    // the refresh and not through a fold.
    Group(*screen, Trait::Enemy)->SwitchFoldState();
    EXPECT_EQ(Items(*screen, Trait::Enemy), 0);
    alliance->Diplomacy().AddDiplomacy(Leaflet(401), Trait::Enemy);
    // Called directly in place of a notice from the server. The rebuild has to keep the group's
    // open state, otherwise the new row would not be listed and the count would stay 0.
    hub->OnUpdateDiplomacies();
    EXPECT_EQ(Items(*screen, Trait::Enemy), 1) << "the open group rebuilt from the model";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
