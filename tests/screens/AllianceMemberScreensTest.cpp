// The member information popup headless on the screen fixture with its sample template: which grades a
// Manager and the Master may choose, the full grade's mark, the confirm button's state, the hand-over that
// the throne holder may not make, and the kick button.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "alliance/AllianceManagePopup.h"
#include "alliance/AllianceMemberInformationPopup.h"
#include "alliance/UIAllianceMemberPopup.h"
#include "controllers/AllianceController.h"
#include "core/TimeSpan.h"
#include "data/AllianceContent.h"
#include "data/ModifierTrait.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberParameter.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/records/GameStates.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/Throne.h"
#include "net/connection/Routes.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/popups/UIClickTrigger.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The founding research whose share holds an alliance's member and grade caps; a test sets the caps it
// needs in that share's place.
constexpr int32_t MemberResearch = 7101100;

// The variable exists only so that its initialiser runs before main starts the tests; nothing
// reads it. GoogleTest takes ownership of the environment, so the pointer must not be deleted
// here.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::AllianceMemberInformationFactor;
using Client::AllianceMemberInformationPopup;
using Grade = Model::AllianceMemberGrade;

// The user ID of the other member whom most tests act on. It has to differ from the logged-in
// player's ID, which Join adds beside it, and from 3003 and 2003, which some tests add as further
// members.
constexpr int32_t Target = 2002;

// Order matters in this fixture: Join puts an alliance on the hub first, then Show or OpenList
// opens a screen that draws from it. Calling Join again within a test replaces the hub's alliance
// with a fresh one under the same ID, while screens already open stay open.
class AllianceMemberScreensTest : public ScreenFixture {
protected:
    // A fatal assertion in the base SetUp only leaves that function, so the check stops this one
    // from working on a half-built fixture. The templates have to be added before a test calls
    // Open for their paths.
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path : {AllianceMemberInformationPopup::Path, Client::UIAllianceMemberPopup::Path,
                                 Client::AllianceMemberListItem::Path})
            AddSampleTemplate(path);
    }
    // An alliance with the player at `mine` and the target at `theirs`; Elder holds at most `elders`.
    std::shared_ptr<Model::Alliance> Join(Grade mine, Grade theirs, int32_t elders = 5) {
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                                Localization::LanguageCode::None);
        // The same 77 goes to the player's own record below and into the throne's conquering
        // alliance in the throne tests; if one of them differs, the screens no longer see this as
        // the player's alliance.
        alliance->SetID(77);
        auto& status = alliance->Status();
        // All four caps stand under the one research key. Rank 2 is Normal (10, hence the "1/10" a
        // header shows), rank 3 is Elder (`elders`) and rank 4 is Manager (3). Passing 0 for
        // `elders` makes Elder full with nobody in it.
        status.UpdateValue(Model::ModifierTrait::AllianceMemberCount, MemberResearch, 30);
        status.UpdateValue(Model::ModifierTrait::AllianceRank2Count, MemberResearch, 10);
        status.UpdateValue(Model::ModifierTrait::AllianceRank3Count, MemberResearch, elders);
        status.UpdateValue(Model::ModifierTrait::AllianceRank4Count, MemberResearch, 3);
        const int32_t me = Hub().CurrentUser()->ID();
        // The numbers after the name are the lord's level, the castle's level and the battle
        // power. The player has 5 for both levels, so a test that must tell them apart looks at
        // the target, who has 5 and 7.
        alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(me, "me", 5, 5, 1000, mine, 0));
        alliance->Member().AddMember(
            std::make_shared<Model::AllianceMember>(Target, "target", 5, 7, 2500, theirs, 0));
        // The master's ID is a field of its own beside the members' grades, so it is written
        // directly to agree with the player's grade. For another grade it is left as the model has
        // it.
        if (mine == Grade::Master) FieldOf<int32_t>(alliance->Member(), "masterUserID") = me;
        // Membership is held in two places, the alliance on the hub and the alliance ID on the
        // player's copy. Both are set, so that code asking either of them gets the same answer.
        Hub().Alliance().SetAlliance(alliance);
        Hub().CurrentUser()->Alliance().SetAllianceID(77);
        return alliance;
    }
    // The member list opened and drawn for the player's alliance.
    Client::UIAllianceMemberPopup* OpenList() {
        auto* list = Open<Client::UIAllianceMemberPopup>(Client::UIAllianceMemberPopup::Path);
        list->SetGame(Hub());
        list->Setup();
        return list;
    }
    // The target member's record updated with a new power, and the open list drawn again for it.
    static void RaiseTargetsPower(Model::Alliance& alliance, Client::UIAllianceMemberPopup& list) {
        // A copy is changed and handed in, so the stored record keeps its old power until
        // UpdateMember swaps it, and the other values (name, grade, levels) carry over unchanged.
        auto updated = std::make_shared<Model::AllianceMember>(*alliance.Member().Get(Target));
        updated->SetBattlePower(4321);
        alliance.Member().UpdateMember(updated);
        // The redraw is asked for here explicitly, standing in for whatever calls Setup on an
        // update; the tests check what this second Setup keeps.
        list.Setup();
    }
    // `mine` should be the grade given to Join, since the popup takes the viewer's grade from the
    // factor. The target must already be in the alliance, because the result of Get is
    // dereferenced unchecked.
    AllianceMemberInformationPopup* Show(const std::shared_ptr<Model::Alliance>& alliance, Grade mine) {
        auto* popup = Open<AllianceMemberInformationPopup>(AllianceMemberInformationPopup::Path);
        popup->SetGame(Hub());
        popup->RefreshMemberList = [this] { ++refreshes; };
        // The parameter is made from the member's record as it is now. After a change of grade a
        // test therefore builds a new one and calls Setup again instead of reusing this one.
        auto member = std::make_shared<Model::AllianceMemberParameter>(*alliance->Member().Get(Target), true);
        popup->Setup(AllianceMemberInformationFactor(member, mine));
        return popup;
    }
    // The grades whose toggles may be chosen, Intern first.
    static std::vector<Grade> Choosable(const AllianceMemberInformationPopup& popup) {
        std::vector<Grade> grades;
        // Both conditions are needed: a toggle that cannot be pressed is out, and so is a grade
        // marked as full, whatever its toggle says.
        for (const auto* radio : popup.Toggles())
            if (radio->ToggleControl()->Interactable() && !radio->Marked()) grades.push_back(radio->Grade);
        return grades;
    }
    // Counts the popup's calls to RefreshMemberList. GoogleTest builds a new fixture object per
    // test, so it starts at 0 each time.
    int refreshes = 0;
};

// The rule under test: a Manager may move a member among the grades below his own, and the Master
// among all five. The member's present grade is left out, as there is nothing to change.
TEST_F(AllianceMemberScreensTest, WhichGradesAManagerAndTheMasterMayChoose) {
    auto alliance = Join(Grade::Manager, Grade::Intern);
    auto* popup = Show(alliance, Grade::Manager);
    ASSERT_EQ(popup->Toggles().size(), 5u);
    // The target is an Intern, so of the three grades below Manager only Normal and Elder are
    // left; Manager and Master are out of a Manager's reach.
    EXPECT_EQ(Choosable(*popup), (std::vector<Grade>{Grade::Normal, Grade::Elder}));
    EXPECT_TRUE(popup->Toggles()[0]->IsOn()) << "the member's own grade";
    ASSERT_NE(popup->UserLevel(), nullptr);
    // The target's castle is 7 and his lord 5, so a popup that took the wrong level would read
    // "Castle Lv.5" and fail here.
    EXPECT_EQ(popup->UserLevel()->Text().value_or(""), "Castle Lv.7") << "the castle's level, named so";
    EXPECT_TRUE(popup->KickButton()->gameObject()->activeSelf());
    EXPECT_FALSE(popup->ConfirmButton()->IsEnabled());

    // The same popup is set up a second time with another viewer and another alliance, so this
    // also checks that nothing of the Manager's view remains. The target is now a Manager, which
    // takes Manager off the list and puts Intern back.
    auto master = Join(Grade::Master, Grade::Manager);
    popup->Setup(AllianceMemberInformationFactor(
        std::make_shared<Model::AllianceMemberParameter>(*master->Member().Get(Target), true),
        Grade::Master));
    EXPECT_EQ(Choosable(*popup),
              (std::vector<Grade>{Grade::Intern, Grade::Normal, Grade::Elder, Grade::Master}));
}

// Every figure and mark of the popup says what it is: its title, the power's caption, and the word beside a
// grade's padlock, shown with the padlock.
TEST_F(AllianceMemberScreensTest, ThePopupIsTitledItsPowerCaptionedAndItsPadlocksWorded) {
    // With no room for Elders, one grade has its padlock and the other four do not, so the loop
    // below meets both the shown and the hidden word.
    auto alliance = Join(Grade::Master, Grade::Normal, /*elders=*/0);
    auto* popup = Show(alliance, Grade::Master);
    const auto text = [](Motor::Transform* node) {
        auto* label = node != nullptr ? node->GetComponent<Motor::Text>() : nullptr;
        return label != nullptr ? label->text() : std::string("<none>");
    };
    EXPECT_EQ(text(popup->transform()->Find("Popup_Bg/Title")), "Manage member");
    EXPECT_EQ(text(popup->transform()->Find("Popup_Bg/02_Description/Power")), "Power");
    EXPECT_EQ(text(popup->transform()->Find("Popup_Bg/02_Description/Num")), "2,500");
    ASSERT_EQ(popup->Toggles().size(), 5u);
    for (const auto* radio : popup->Toggles()) {
        Motor::Transform* word = radio->transform()->Find("Red_Line/Text");
        ASSERT_NE(word, nullptr);
        EXPECT_EQ(text(word), "Locked");
        // The whole chain of parents is asked, not the word's own flag: the word is a child of the
        // padlock's node, and a hidden parent hides it even while its own flag stays on.
        EXPECT_EQ(word->gameObject()->activeInHierarchy(), radio->Marked()) << static_cast<int>(radio->Grade);
    }
}

// The target is Normal and Elder holds nobody, yet Elder counts as full because its capacity is 0.
// Intern, Manager and Master are what remains to choose.
TEST_F(AllianceMemberScreensTest, AFullGradeIsMarkedAndChoosingEnablesConfirm) {
    auto alliance = Join(Grade::Master, Grade::Normal, /*elders=*/0);
    auto* popup = Show(alliance, Grade::Master);
    EXPECT_TRUE(popup->Toggles()[2]->Marked()) << "Elder is full";
    EXPECT_EQ(Choosable(*popup), (std::vector<Grade>{Grade::Intern, Grade::Manager, Grade::Master}));
    // Switching the toggle goes the way of a player's tap: confirm wakes up, and the member's own
    // grade, Normal at index 1, goes off, since one grade at a time can be on.
    popup->Toggles()[3]->ToggleControl()->SetIsOn(true); // Manager
    EXPECT_TRUE(popup->ConfirmButton()->IsEnabled());
    EXPECT_FALSE(popup->Toggles()[1]->IsOn());
    // Cleared after the setup and before the click, so the count of one below belongs to the
    // confirmation alone.
    Requests().Clear();
    popup->ClickConfirm();
    ASSERT_EQ(Requests().To(Routes::Alliance::ChangeGrade).size(), 1u);
    // The three results of a confirmed change are checked together: the model holds the new grade,
    // the list's owner was told once, and the popup has closed.
    EXPECT_EQ(alliance->Member().Get(Target)->Grade(), Grade::Manager);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(popup->IsOpen);
    // Opening again disables confirm.
    popup->Setup(AllianceMemberInformationFactor(
        std::make_shared<Model::AllianceMemberParameter>(*alliance->Member().Get(Target), true),
        Grade::Master));
    EXPECT_FALSE(popup->ConfirmButton()->IsEnabled());
}

// Two runs on one popup: with the throne held, the hand-over stops at a notice and sends nothing;
// without it, the same call asks first and sends after the yes.
TEST_F(AllianceMemberScreensTest, TheThroneHolderCannotHandTheLeadershipOver) {
    auto alliance = Join(Grade::Master, Grade::Elder);
    auto throne = std::make_shared<Model::World::Throne>();
    // The throne's fields have to agree with the rest of the setup: its alliance is the 77 of Join
    // and its master is the logged-in player. Its start time lies 30 days ahead of the fixture's
    // clock.
    FieldOf<DateTime>(*throne, "startTime") = DateTime(Clock().Ticks() + 30 * TimeSpan::TicksPerDay);
    FieldOf<int32_t>(*throne, "conqueredAllianceID") = 77;
    FieldOf<int32_t>(*throne, "conqueredAllianceMasterID") = Hub().CurrentUser()->ID();
    Hub().GameStates()->Throne = throne;
    auto* popup = Show(alliance, Grade::Master);
    Requests().Clear();
    // The grade change is called directly, without a toggle or the confirm button, so this shows
    // that the refusal sits in ChangeGrade itself.
    popup->ChangeGrade(Grade::Master);
    ASSERT_FALSE(Presented().popups.empty());
    EXPECT_EQ(Presented().popups.back(), "AllianceLeaderKing");
    // Nothing may have been sent, and below, the popup is still open and the target still an
    // Elder, so a refusal leaves everything as it was.
    EXPECT_TRUE(Requests().Calls().empty());
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(alliance->Member().Get(Target)->Grade(), Grade::Elder);

    // Taking the throne away is the one difference between the two runs, so the new question can
    // be put down to it.
    Hub().GameStates()->Throne = nullptr;
    popup->ChangeGrade(Grade::Master);
    EXPECT_EQ(Presented().popups.back(), "AllianceLeaderChange");
    // The fixture keeps each presented popup's yes as a callback; running the last one is the
    // player's agreement. The request is looked for after this step, as the popup's appearance
    // alone is no consent.
    Presented().popupOks.back()();
    EXPECT_EQ(Requests().To(Routes::Alliance::ChangeMaster).size(), 1u);
    EXPECT_EQ(alliance->Member().Get(Target)->Grade(), Grade::Master);
    EXPECT_FALSE(popup->IsOpen);
}

// The player is a Manager, so a third member is added as Master. That gives one grade below him,
// which he may manage, and one above, which he may not.
TEST_F(AllianceMemberScreensTest, TheOwnListRunsFromMasterToInternFoldedAndGroupsOpenAndClose) {
    using Client::AllianceMemberGradeFactor;
    using Client::AllianceMemberInfoFactor;
    auto alliance = Join(Grade::Manager, Grade::Normal);
    alliance->Member().AddMember(
        std::make_shared<Model::AllianceMember>(3003, "boss", 5, 9, 9000, Grade::Master, 0));
    auto* list = Open<Client::UIAllianceMemberPopup>(Client::UIAllianceMemberPopup::Path);
    list->SetGame(Hub());
    list->Setup();
    // This is a reference to the list's own rows, not a copy, so the sizes checked below follow
    // every opening and closing of a group.
    const auto& rows = *list->DataList();
    ASSERT_EQ(rows.size(), 5u) << "the groups alone";
    EXPECT_EQ(rows.front()->Grade, Grade::Master);
    EXPECT_EQ(rows.back()->Grade, Grade::Intern);

    // Looks among the headers only, as members' rows carry a grade too and would otherwise match.
    // An absent grade gives an empty pointer; the callers dereference it directly, relying on the
    // five headers checked above.
    auto group = [&](Grade grade) {
        for (const auto& row : rows)
            if (auto g = std::dynamic_pointer_cast<AllianceMemberGradeFactor>(row); g && g->Grade == grade)
                return g;
        return std::shared_ptr<AllianceMemberGradeFactor>();
    };
    // Counts: the Intern grade alone, the others against their capacity.
    EXPECT_EQ(Client::UIAllianceGroup::CountText(*group(Grade::Intern)), "0");
    EXPECT_EQ(Client::UIAllianceGroup::CountText(*group(Grade::Normal)), "1/10");
    EXPECT_FALSE(group(Grade::Normal)->OnChangeGroupName) << "only the Master renames";

    list->OnClickMemberList(*group(Grade::Intern));
    EXPECT_EQ(rows.size(), 5u) << "an empty group changes nothing";
    list->OnClickMemberList(*group(Grade::Normal));
    ASSERT_EQ(rows.size(), 6u);
    // Rows 0 to 3 are the headers of Master, Manager, Elder and Normal, so the member of the
    // opened Normal group stands at 4. The shared pointer keeps his row's data alive after the
    // group is closed again, for the OnManage call at the end.
    auto normal = std::dynamic_pointer_cast<AllianceMemberInfoFactor>(rows[4]);
    ASSERT_TRUE(normal);
    EXPECT_TRUE(normal->OnManage) << "a Manager manages a lower grade";
    list->OnClickMemberList(*group(Grade::Master));
    // The Master's header is row 0, so his own row comes at 1 and pushes the rest down by one. An
    // empty OnManage means that this viewer gets no manage action there.
    auto master = std::dynamic_pointer_cast<AllianceMemberInfoFactor>(rows[1]);
    ASSERT_TRUE(master);
    EXPECT_FALSE(master->OnManage);
    // Both groups are open at this point, 5 headers and 2 members making 7 rows; closing Normal
    // leaves 6, with the Master's row still shown.
    list->OnClickMemberList(*group(Grade::Normal));
    EXPECT_EQ(rows.size(), 6u) << "closing takes that grade's rows only";

    // Managing opens the member's information popup.
    normal->OnManage();
    ASSERT_NE(list->InformationPopup(), nullptr);
    EXPECT_TRUE(list->InformationPopup()->IsOpen);
}

// A member's record updated while the list is open (his power, his level) draws the list again with the
// groups the player opened still open, the updated figure in its row.
TEST_F(AllianceMemberScreensTest, AListDrawnAgainOnAMembersUpdateKeepsTheOpenedGroupsOpen) {
    using Client::AllianceMemberGradeFactor;
    using Client::AllianceMemberInfoFactor;
    auto alliance = Join(Grade::Manager, Grade::Normal);
    auto* list = OpenList();
    const auto& rows = *list->DataList();
    // The loop runs over a copy, because OnClickMemberList inserts rows into the very list being
    // walked and would invalidate its iterators.
    for (const auto& row : std::vector(rows.begin(), rows.end()))
        if (auto g = std::dynamic_pointer_cast<AllianceMemberGradeFactor>(row);
            g && g->Grade == Grade::Normal)
            list->OnClickMemberList(*g);
    ASSERT_EQ(rows.size(), 6u) << "the groups and the opened group's member";

    RaiseTargetsPower(*alliance, *list);
    // Five headers and the target make 6. A redraw that folded the groups would give 5, and one
    // that appended without clearing would give more than 6.
    ASSERT_EQ(rows.size(), 6u) << "the opened group stays open";
    const auto member = std::dynamic_pointer_cast<AllianceMemberInfoFactor>(rows[4]);
    ASSERT_TRUE(member) << "its member's row stands under its header";
    EXPECT_EQ(member->Grade, Grade::Normal);
}

// A row found before a member's update and tapped after it still opens its menu: the update draws the new
// figures into the rows where they stand (the same row object, the same place, the group's arrow still
// open), so a tap aimed at a row lands on it. A member who joins an open group draws the list anew with
// his row.
TEST_F(AllianceMemberScreensTest, ARowTappedAfterAMembersUpdateStillOpensItsMenu) {
    using Client::AllianceMemberGradeFactor;
    using Client::AllianceMemberInfoFactor;
    auto alliance = Join(Grade::Manager, Grade::Normal);
    auto* list = OpenList();
    // Searches the list anew on each call, so the checks after the update see the header that the
    // list holds then, not one remembered from before.
    const auto normal = [&] {
        for (const auto& row : *list->DataList())
            if (auto g = std::dynamic_pointer_cast<AllianceMemberGradeFactor>(row);
                g && g->Grade == Grade::Normal)
                return g;
        return std::shared_ptr<AllianceMemberGradeFactor>();
    };
    ASSERT_TRUE(normal());
    normal()->IsShowMember = true; // as the header's own tap sets it
    list->OnClickMemberList(*normal());
    // Lets the list draw its rows before the widgets are looked for; until then only the data has
    // changed.
    Frame();
    const auto shownRows = [&](int32_t userID) {
        std::vector<Client::UIAllianceMember*> rows;
        // The search includes inactive objects, so the activeSelf test is what limits the result
        // to rows on show. Counting them by user ID also catches a member drawn twice.
        for (auto* member : list->GetComponentsInChildren<Client::UIAllianceMember>(true))
            if (member->gameObject()->activeSelf() && member->UserID() == userID) rows.push_back(member);
        return rows;
    };
    ASSERT_EQ(shownRows(Target).size(), 1u);
    // A Ref and not a bare pointer: it reads as null if the row is destroyed by the redraw, so the
    // check below can fail cleanly where a bare pointer would dangle.
    Motor::Ref<Client::UIAllianceMember> aimed = shownRows(Target).front();
    // The position is copied before the update, to be compared with where the same row stands
    // afterwards.
    const Motor::Vector3 place = aimed.Get()->transform()->position();

    RaiseTargetsPower(*alliance, *list);
    Frame();
    Client::UIAllianceMember* row = aimed.Get();
    ASSERT_NE(row, nullptr) << "the row the tap was aimed at was drawn anew";
    ASSERT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->UserID(), Target);
    EXPECT_EQ(row->transform()->position(), place);
    Motor::Transform* power = row->transform()->Find("Battle_Point/Text");
    ASSERT_NE(power, nullptr);
    // The new power of 4321 must be in the old row, which shows that the row was refilled and not
    // merely left alone.
    EXPECT_EQ(power->GetComponent<Client::Label>()->Text().value_or(""), "4,321");
    ASSERT_TRUE(normal());
    EXPECT_TRUE(normal()->IsShowMember) << "the open group's header shows it open";
    ASSERT_NE(row->ManageButton(), nullptr);
    ASSERT_TRUE(row->ManageButton()->gameObject()->activeSelf());
    row->ManageButton()->OnClick();
    ASSERT_NE(list->InformationPopup(), nullptr);
    EXPECT_TRUE(list->InformationPopup()->IsOpen) << "the tapped row opens no menu";
    // The menu is closed so that the second half starts from the plain list.
    list->InformationPopup()->ClosePopupMenu();

    // The list's length follows the newcomer's row.
    Motor::Transform* view = list->transform()->Find("Scroll View");
    auto* scroll = view != nullptr ? view->GetComponent<Client::AllianceMemberScroll>() : nullptr;
    ASSERT_TRUE(scroll != nullptr && scroll->ScrollRect() != nullptr && scroll->ScrollRect()->content());
    // The content's height is what bounds the scrolling. It is read with 6 rows and must have
    // grown once the newcomer makes it 7, or his row could not be scrolled to.
    const float length = scroll->ScrollRect()->content()->sizeDelta().y;
    constexpr int32_t Newcomer = 2003;
    alliance->Member().AddMember(
        std::make_shared<Model::AllianceMember>(Newcomer, "newcomer", 3, 4, 800, Grade::Normal, 0));
    list->Setup();
    Frame();
    EXPECT_EQ(list->DataList()->size(), 7u) << "the groups and the open group's two members";
    EXPECT_EQ(shownRows(Newcomer).size(), 1u) << "the newcomer's row is drawn";
    EXPECT_EQ(shownRows(Target).size(), 1u);
    EXPECT_GT(scroll->ScrollRect()->content()->sizeDelta().y, length) << "the list is no longer";
}

// Each grade's header reads its name as a label on the row. The Master's headers carry the pencil of the
// rename, and a tap on the name opens it for typing; another grade's header has no pencil and its name
// takes no input.
TEST_F(AllianceMemberScreensTest, AGradeHeaderReadsItsNameAndOnlyTheMastersOffersTheRename) {
    // Both viewers run in one test with the same checks, `master` being the expected value for
    // what the rename offers. The trace names the viewer in a failure.
    for (const Grade mine : {Grade::Master, Grade::Manager}) {
        SCOPED_TRACE(mine == Grade::Master ? "the Master" : "a Manager");
        const bool master = mine == Grade::Master;
        auto alliance = Join(mine, Grade::Normal);
        // When the player is a Manager the alliance still needs a Master, so one is added; in the
        // Master's turn the player is that himself.
        if (!master)
            alliance->Member().AddMember(
                std::make_shared<Model::AllianceMember>(3003, "boss", 5, 9, 9000, Grade::Master, 0));
        auto* list = Open<Client::UIAllianceMemberPopup>(Client::UIAllianceMemberPopup::Path);
        list->SetGame(Hub());
        list->Setup();
        Frame();
        Client::UIAllianceGroup* normal = nullptr;
        // The header is found by the name it shows, which is itself the first check: a header that
        // does not read "Normal" leaves the pointer null.
        for (auto* header : list->GetComponentsInChildren<Client::UIAllianceGroup>(true))
            if (header->gameObject()->activeSelf() && header->GradeName() != nullptr &&
                header->GradeName()->Text().value_or("") == "Normal")
                normal = header;
        ASSERT_NE(normal, nullptr) << "no header reads the Normal grade's name";
        ASSERT_NE(normal->NameField(), nullptr);
        Motor::InputField* field = normal->NameField()->MGUIInputField();
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->textComponent()->gameObject()->activeSelf()) << "the field's own text is hidden";
        EXPECT_EQ(field->interactable(), master);
        ASSERT_NE(normal->EditButton(), nullptr);
        EXPECT_EQ(normal->EditButton()->gameObject()->activeSelf(), master);

        Motor::PointerEventData tap;
        // The tap goes straight to the click trigger on the name field, for both viewers, so the
        // Manager's turn shows that a tap without the right does nothing.
        normal->NameField()->gameObject()->GetComponent<Client::UIClickTrigger>()->OnPointerClick(tap);
        // Label and typing text swap places: for the Master the label goes and the field's text
        // appears, while for a Manager both stay as they were before the tap.
        EXPECT_EQ(normal->GradeName()->gameObject()->activeSelf(), !master);
        EXPECT_EQ(field->textComponent()->gameObject()->activeSelf(), master);
        // Closed at the end of each turn, so that the next viewer's list is not opened over this
        // one.
        list->ClosePopupMenu();
    }
}

TEST_F(AllianceMemberScreensTest, TappingTheOwnRowToastsAndAnotherMembersRowKeepsTheOwnList) {
    using Client::AllianceMemberGradeFactor;
    Join(Grade::Master, Grade::Normal);
    auto* list = Open<Client::UIAllianceMemberPopup>(Client::UIAllianceMemberPopup::Path);
    list->SetGame(Hub());
    list->Setup();
    // Opens all five groups, walking a copy because each click may change the list. The empty ones
    // add nothing, so the player's row and the target's are the two that appear.
    for (const auto& row : std::vector<Client::AllianceMemberFactorPtr>(*list->DataList()))
        if (auto g = std::dynamic_pointer_cast<AllianceMemberGradeFactor>(row)) list->OnClickMemberList(*g);
    Frame();
    Client::UIAllianceMember* mine = nullptr;
    Client::UIAllianceMember* theirs = nullptr;
    for (auto* member : list->GetComponentsInChildren<Client::UIAllianceMember>(true)) {
        // The search returns hidden widgets as well; without this line one of them could be taken
        // for a row on show.
        if (!member->gameObject()->activeSelf()) continue;
        if (member->UserID() == Hub().CurrentUser()->ID()) mine = member;
        if (member->UserID() == Target) theirs = member;
    }
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    ASSERT_NE(mine->LastLoggedTime(), nullptr) << "the widget found its nodes";
    // A row gives the member's castle level (7; his lord's is 5) and says whose level it is: the help list
    // gives the lord's.
    ASSERT_NE(theirs->Level(), nullptr);
    EXPECT_EQ(theirs->Level()->Text().value_or(""), "Castle Lv.7");
    mine->OnClick();
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::SnapOutofIt);
    // Without the scene's player card nothing opens, and the own alliance's list stays.
    theirs->OnClick();
    EXPECT_TRUE(list->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

// Derives from the member tests' fixture to reuse Join and its caps, and adds the templates of the
// manage screen and its grid entries.
class AllianceManageScreenTest : public AllianceMemberScreensTest {
protected:
    void SetUp() override {
        AllianceMemberScreensTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {Client::AllianceManagePopup::Path, Client::UIAllianceManageGridElement::Path})
            AddSampleTemplate(path);
    }
    // Opens the screen on the alliance that the hub holds at that moment, so Join has to come
    // first.
    Client::AllianceManagePopup* Manage() {
        auto* manage = Open<Client::AllianceManagePopup>(Client::AllianceManagePopup::Path);
        manage->SetGame(Hub());
        manage->Setup();
        return manage;
    }
    // Gives the entries in the grid's order, so the comparisons check the order as well as the
    // choice.
    static std::vector<Model::AllianceContentTrait> Traits(const Client::AllianceManagePopup& manage) {
        std::vector<Model::AllianceContentTrait> traits;
        for (const auto* element : manage.Elements())
            traits.push_back(element->Content()->Trait());
        return traits;
    }
};

// Goes from Elder to Normal on one screen. Below rank 3 the invitations and approvals fall away,
// leaving three of the five entries.
TEST_F(AllianceManageScreenTest, TheGridFollowsTheGradeAndIsRebuiltOnEveryOpening) {
    using T = Model::AllianceContentTrait;
    auto alliance = Join(Grade::Elder, Grade::Normal);
    auto* manage = Manage();
    // Elder: the entries from rank 3 down (invitations, approvals at exactly 3), not the Master's.
    EXPECT_EQ(Traits(*manage),
              (std::vector<T>{T::Invitation, T::Approval, T::OtherAlliances, T::Diplomacy, T::QuitAlliance}));
    manage->ClosePopupMenu();
    // The grade is changed on the alliance's own record while the screen is closed; the Setup that
    // follows must rebuild the grid from it and not keep the five earlier entries.
    alliance->Member().Get(Hub().CurrentUser()->ID())->SetGrade(Grade::Normal);
    manage->Setup();
    EXPECT_EQ(Traits(*manage), (std::vector<T>{T::OtherAlliances, T::Diplomacy, T::QuitAlliance}));
}

// The cases run in sequence on one screen: a Master with members, a Master alone holding the
// throne, the same without it, and last a plain member on a newly opened screen.
TEST_F(AllianceManageScreenTest, QuittingByGrade) {
    // A Master with members is refused at once.
    Join(Grade::Master, Grade::Normal);
    auto* manage = Manage();
    manage->QuitAlliance();
    EXPECT_TRUE(Presented().popups.empty());
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::CantCloseAllianceMember);

    // A Master alone confirms the dissolution; as the throne holder he is refused after confirming.
    auto alone = Join(Grade::Master, Grade::Normal);
    alone->Member().RemoveMember(Target);
    auto throne = std::make_shared<Model::World::Throne>();
    FieldOf<DateTime>(*throne, "startTime") = DateTime(Clock().Ticks() + 30 * TimeSpan::TicksPerDay);
    FieldOf<int32_t>(*throne, "conqueredAllianceID") = 77;
    FieldOf<int32_t>(*throne, "conqueredAllianceMasterID") = Hub().CurrentUser()->ID();
    Hub().GameStates()->Throne = throne;
    manage->QuitAlliance();
    ASSERT_FALSE(Presented().popups.empty());
    EXPECT_EQ(Presented().popups.back(), "AllianceDisbandConfirm");
    Requests().Clear();
    // The question comes up even for the throne holder; the refusal follows his yes, as a toast
    // and with no request sent.
    Presented().popupOks.back()();
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::CantCloseAllianceKing);
    EXPECT_TRUE(Requests().Calls().empty());

    // Without the throne the dissolution is sent; its yes closes the screen without BackMain.
    Hub().GameStates()->Throne = nullptr;
    // Two counters tell the two ways out apart: a finished dissolution must raise OnLeaveAlliance
    // once and BackMain not at all.
    int backs = 0, leaves = 0;
    manage->BackMain.Add([&](void*, EventArgs<>&) { ++backs; });
    manage->OnLeaveAlliance.Add([&](void*, EventArgs<>&) { ++leaves; });
    manage->QuitAlliance();
    Presented().popupOks.back()();
    const auto calls = Requests().To(Routes::Alliance::Destroy);
    ASSERT_EQ(calls.size(), 1u);
    // The server's yes is given by hand and the frame lets it take effect; the events and the
    // closing are checked after that, not after the player's own confirmation.
    Requests().Reply(calls.front(), true);
    Frame();
    EXPECT_EQ(leaves, 1);
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(manage->IsOpen);

    // Anyone else confirms leaving.
    Join(Grade::Normal, Grade::Master);
    // The first screen has closed itself, so another is opened. The player is now Normal under the
    // target as Master, and gets the question for leaving instead of the one for disbanding.
    auto* again = Manage();
    again->QuitAlliance();
    EXPECT_EQ(Presented().popups.back(), "AllianceExitConfirm");
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
