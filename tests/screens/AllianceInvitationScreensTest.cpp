// The invitation and approval screens headless on the screen fixture with their sample templates: the
// candidates the invitation screen lists and the buttons each grade sees, the repeat time of an invitation,
// approving, refusing and refusing all applicants, and the manage screen's entries reaching both screens
// through the hub.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "alliance/AllianceApprovalPopup.h"
#include "alliance/AllianceManagePopup.h"
#include "alliance/AllianceUIBind.h"
#include "controllers/AllianceController.h"
#include "core/SkarvoException.h"
#include "data/ModifierTrait.h"
#include "engine/GameObject.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceApplicant.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/UserAllianceComponent.h"
#include "net/connection/Routes.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The founding research whose share holds an alliance's member and grade caps; a test sets the caps it
// needs in that share's place.
constexpr int32_t MemberResearch = 7101100;

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceApprovalPopup;
using Client::AllianceInvitationPopup;
using Grade = Model::AllianceMemberGrade;

class AllianceInvitationScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {AllianceApprovalPopup::Path, Client::UIAllianceApprovalScrollElement::Path,
              AllianceInvitationPopup::Path, Client::UIAllianceInvitationListItem::Path,
              Client::AllianceManagePopup::Path, Client::UIAllianceManageGridElement::Path})
            AddSampleTemplate(path);
    }
    // An alliance with the player at `mine`, room for `places` members.
    std::shared_ptr<Model::Alliance> Join(Grade mine, int32_t places = 30) {
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                                Localization::LanguageCode::None);
        alliance->SetID(77);
        alliance->Status().UpdateValue(Model::ModifierTrait::AllianceMemberCount, MemberResearch, places);
        const int32_t me = Hub().CurrentUser()->ID();
        alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(me, "me", 5, 5, 1000, mine, 0));
        Hub().Alliance().SetAlliance(alliance);
        Hub().CurrentUser()->Alliance().SetAllianceID(77);
        return alliance;
    }
    static std::shared_ptr<Model::UserAppearance> Candidate(int32_t id, int32_t allianceID = 0) {
        auto user = std::make_shared<Model::UserAppearance>();
        FieldOf<int32_t>(*user, "userID") = id;
        FieldOf<std::optional<std::string>>(*user, "name") = "player" + std::to_string(id);
        FieldOf<int32_t>(*user, "allianceID") = allianceID;
        return user;
    }
    static void Apply(Model::Alliance& alliance, int32_t id) {
        auto applicant = std::make_shared<Model::AllianceApplicant>();
        FieldOf<int32_t>(*applicant, "userID") = id;
        FieldOf<std::optional<std::string>>(*applicant, "userName") = "applicant" + std::to_string(id);
        alliance.Member().AddApplicant(applicant);
    }
    AllianceInvitationPopup* Invitation(const AllianceInvitationPopup::UserList& users) {
        auto* popup = Open<AllianceInvitationPopup>(AllianceInvitationPopup::Path);
        popup->SetGame(Hub());
        popup->Setup(users, false);
        Frame();
        return popup;
    }
    // The bound candidate rows, in list order (a full-screen popup hides the main layer the fixture opens
    // screens on, so the rows are looked up inactive ones included).
    static std::vector<Client::UIAllianceInvitationListItem*>
    CandidateRows(const AllianceInvitationPopup& popup) {
        std::vector<Client::UIAllianceInvitationListItem*> rows;
        for (auto* row : popup.Scroll()->GetComponentsInChildren<Client::UIAllianceInvitationListItem>(true))
            if (row->Data && row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
    static bool Shown(Client::Button* button) {
        return button != nullptr && button->gameObject()->activeSelf();
    }
};

TEST_F(AllianceInvitationScreensTest,
       TheCandidatesLeaveOutThePlayerAndMembersOfAlliancesAndButtonsFollowTheGrade) {
    Join(Grade::Normal);
    const int32_t me = Hub().CurrentUser()->ID();
    auto* popup = Invitation({Candidate(me), Candidate(501), Candidate(502, 9), Candidate(503)});
    ASSERT_EQ(popup->ListData()->size(), 2u);
    EXPECT_EQ(popup->ListData()->at(0)->UserID(), 501);
    EXPECT_EQ(popup->ListData()->at(1)->UserID(), 503);
    auto rows = CandidateRows(*popup);
    ASSERT_FALSE(rows.empty());
    for (auto* row : rows) {
        EXPECT_FALSE(Shown(row->BlueButton())) << "a Normal member invites no one";
        EXPECT_FALSE(Shown(row->RedButton()));
    }

    Join(Grade::Elder);
    popup->Setup({Candidate(501)}, false);
    Frame();
    rows = CandidateRows(*popup);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(Shown(rows[0]->BlueButton()));
    EXPECT_FALSE(Shown(rows[0]->RedButton()));

    // Inviting: the answer records the repeat time and the row turns to "invited".
    Requests().Clear();
    rows[0]->OnClickInvite();
    const auto calls = Requests().To(Routes::Alliance::Invite);
    ASSERT_EQ(calls.size(), 1u);
    Requests().Reply(calls.front(), true);
    Frame();
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::AllianceInvited);
    EXPECT_FALSE(Shown(rows[0]->BlueButton()));
    EXPECT_TRUE(Shown(rows[0]->RedButton()));

    // A second invitation within the repeat time is refused here.
    rows[0]->OnClickInvite();
    EXPECT_EQ(Requests().To(Routes::Alliance::Invite).size(), 1u);
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::AllianceAlreadyInvited);

    // The search asks for page 0 with the field's text, also when it is empty.
    popup->OnClickSearch();
    ASSERT_EQ(Requests().To(Routes::Alliance::SearchInvitationUsers).size(), 1u);
    Requests().Reply(Requests().To(Routes::Alliance::SearchInvitationUsers).front(),
                     AllianceInvitationPopup::UserList{Candidate(601), Candidate(602, 3)});
    Frame();
    ASSERT_EQ(popup->ListData()->size(), 1u);
    EXPECT_EQ(popup->ListData()->front()->UserID(), 601);
}

TEST_F(AllianceInvitationScreensTest, ApprovingRefusingAndRefusingAllRebuildTheApplicants) {
    auto alliance = Join(Grade::Elder, /*places=*/2);
    for (int32_t id : {701, 702, 703})
        Apply(*alliance, id);
    auto* popup = Open<AllianceApprovalPopup>(AllianceApprovalPopup::Path);
    popup->SetGame(Hub());
    popup->Setup();
    Frame();
    ASSERT_EQ(popup->Rows()->size(), 3u);

    std::vector<Client::UIAllianceApprovalScrollElement*> rows;
    for (auto* row : popup->Scroll()->GetComponentsInChildren<Client::UIAllianceApprovalScrollElement>(true))
        if (row->Data && row->Data->Applicant && row->Data->Applicant->UserID() == 701) rows.push_back(row);
    ASSERT_EQ(rows.size(), 1u);
    Requests().Clear();
    rows[0]->OnClickDeny();
    EXPECT_EQ(Requests().To(Routes::Alliance::Refuse).size(), 1u);
    EXPECT_EQ(popup->Rows()->size(), 2u);

    // Approving into a full alliance is refused before anything is sent; the applicant stays listed.
    alliance->Member().AddMember(
        std::make_shared<Model::AllianceMember>(800, "full", 5, 5, 10, Grade::Intern, 0));
    auto row = popup->Rows()->front();
    EXPECT_THROW(Hub().Alliance().Approve(row->Applicant->UserID()), SkarvoException);
    EXPECT_TRUE(Requests().To(Routes::Alliance::Approve).empty());
    EXPECT_EQ(popup->Rows()->size(), 2u);
    alliance->Member().RemoveMember(800);
    Hub().Alliance().Approve(row->Applicant->UserID());
    row->Update();
    EXPECT_EQ(Requests().To(Routes::Alliance::Approve).size(), 1u);
    EXPECT_EQ(popup->Rows()->size(), 1u);

    // Refusing all empties the list at once.
    popup->OnClickDenyAll();
    EXPECT_EQ(Requests().To(Routes::Alliance::RefuseAll).size(), 1u);
    EXPECT_TRUE(popup->Rows()->empty());
}

TEST_F(AllianceInvitationScreensTest, TheManageScreenOpensTheInvitationAndApprovalScreensThroughTheHub) {
    Join(Grade::Master);
    auto* hub = Client::AllianceUIBind::Load(CurrentScene().MainLayer()->transform(), Hub());
    ASSERT_NE(hub, nullptr);
    auto* manage = hub->ManagePopup();
    ASSERT_NE(manage, nullptr);
    manage->Setup();
    Frame();
    EventArgs<> args;
    manage->OpenApproval.Raise(manage, args);
    ASSERT_NE(hub->ApprovalPopup(), nullptr);
    EXPECT_TRUE(hub->ApprovalPopup()->IsOpen);

    Requests().Clear();
    manage->OpenInvitation.Raise(manage, args);
    const auto calls = Requests().To(Routes::Alliance::GetInvitationUsers);
    ASSERT_EQ(calls.size(), 1u);
    Requests().Reply(calls.front(), AllianceInvitationPopup::UserList{Candidate(901)});
    Frame();
    ASSERT_NE(hub->InvitationPopup(), nullptr);
    EXPECT_TRUE(hub->InvitationPopup()->IsOpen);
    EXPECT_FALSE(hub->InvitationPopup()->IsMain());
    EXPECT_EQ(hub->InvitationPopup()->ListData()->size(), 1u);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
