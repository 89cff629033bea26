// The alliance and admin controllers over the recording front: the grade rules that refuse before anything
// is sent, the sends that change the model at once, the requests that change it only on the server's
// word, the information lists, the notices and what each tells the scenes.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/SceneHelper.h"
#include "app/scenes/SceneManager.h"
#include "controllers/AdminController.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceTerritoryController.h"
#include "controllers/Wire.h"
#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceApplicant.h"
#include "model/alliance/AllianceBattleLog.h"
#include "model/alliance/AllianceConfigParameter.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacy.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "model/common/UserAppearance.h"
#include "model/records/GameStates.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/world/MarchTrait.h"
#include "model/world/Throne.h"
#include "model/world/WarRally.h"
#include "model/world/WarRallyParticipant.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/QuietContentHandler.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::AllianceController;
using Model::AllianceMember;
using Model::AllianceMemberGrade;
using Model::ToastTrait;
using Grade = AllianceMemberGrade;

// User IDs are 32-bit because MarchOf packs them into the upper half of a march ID. Me is the user
// SetUp logs in; Other and Third exist only in the alliances and applications the tests build.
constexpr int32_t Me = 1001;
constexpr int32_t Other = 1002;
constexpr int32_t Third = 1003;
constexpr int32_t AllianceID = 77;

// Shared by the scene and the tests, because the scene manager creates the scene and a test cannot
// hand it a list. Entries add up in call order, so it is cleared before each step whose messages
// are compared.
std::vector<std::string> heard;

// A scene that records what the controller tells the scenes.
class AllianceScene : public Client::Scene,
                      public Testing::QuietContentHandler,
                      public Client::Controller::IAllianceHandler,
                      public Client::Controller::IAllianceGiftHandler,
                      public Client::Controller::IAllianceFlagPresetHandler,
                      public Client::Controller::IAllianceTerritoryHandler,
                      public Client::Controller::IMarchHandler,
                      public Client::IAllianceSupportHandler {
public:
    Motor::Routine StartSequence() override {
        // The scene has nothing to load, so it reports itself ready in its first step and ends the
        // sequence.
        ReadyToHandler = true;
        co_return;
    }
    // An ID of 0 is left out: Say("OpenGift", 11) records "OpenGift 11", while a call without an
    // ID records the bare name. A message that really carried ID 0 would look the same as one
    // without.
    static void Say(std::string what, int64_t id = 0) {
        heard.push_back(id ? what + " " + std::to_string(id) : what);
    }
    void UpdateResource() override { Say("UpdateResource"); }
    void UpdateAllianceMember() override { Say("UpdateAllianceMember"); }
    void LeaveAlliance(std::int32_t id) override {
        Say("LeaveAlliance", id);
        // The second entry captures the state at the moment of the call: it tells whether the game
        // had already dropped the alliance when the scenes heard of the leaving. A check after the
        // frame could not show that order.
        Say(Client::Controller::GameController::Instance()->CurrentAlliance() ? "  still in" : "  cleared");
    }
    void UpdateDiplomacies(std::int32_t id) override { Say("UpdateDiplomacies", id); }
    void AllianceJoinedOrCreated(std::int32_t id) override { Say("AllianceJoinedOrCreated", id); }
    // The overrides with an empty body leave no trace in heard, so a test can neither expect such
    // a call nor fail on it.
    void OpenAllianceChat() override {}
    void RefreshNotify() override { Say("RefreshNotify"); }
    void OpenGift(std::int32_t key) override { Say("OpenGift", key); }
    void ReceiveGift(std::int32_t key) override { Say("ReceiveGift", key); }
    void UpdateGift() override {}
    void ChangedFlagPreset() override { Say("ChangedFlagPreset"); }
    void RefreshAllianceTerritory(int32_t id) override { Say("RefreshAllianceTerritory", id); }
    void DestroyAlliaceBuilding(int32_t) override {}
    void InstantMarchQueue(std::int64_t) override {}
    void OnUpdateCarryThroneFlag(Motor::Transform*, bool) override {}
    void UpdateMarch(std::int64_t id) override { Say("UpdateMarch", id); }
    void UpdateAllianceSupportList() override { Say("UpdateAllianceSupportList"); }
    void UpdateEmpassyCollect() override {}
};

// The name follows from the ID, "player1002" for 1002. Members differ only in ID, name and grade,
// so a rule that tells two of them apart must go by one of these.
std::shared_ptr<AllianceMember> Member(int32_t userID, Grade grade) {
    auto member =
        std::make_shared<AllianceMember>(userID, "player" + std::to_string(userID), 5, 5, 1000, grade, 0);
    return member;
}

// Puts the owner in the upper 32 bits and the number in the lower ones: MarchOf(1001, 2) is 1001 *
// 4,294,967,296 + 2 = 4,299,262,263,298. The cast has to come before the shift, since a 32-bit
// value cannot be shifted by 32. A negative n would overwrite the owner with sign bits.
int64_t MarchOf(int32_t userID, int32_t n) {
    return (static_cast<int64_t>(userID) << 32) | n;
}

class AllianceControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        heard.clear();
        user = Login(UserBuilder().WithID(Me).Build());
        // The founding and renaming tests pay out of this gold.
        user->Inventory().DepositGold(10'000, 0);
        Client::SceneManager::Instance()->ChangeScene<AllianceScene>();
        // A scene change takes several frames. The loop ends when the change is done or after 20
        // frames, so a change that hangs ends in the assertion below instead of an endless loop.
        for (int i = 0; i < 20 && Client::SceneManager::Instance()->IsChanging(); ++i)
            Frames(1);
        Frames(1);
        ASSERT_NE(Client::SceneManager::Instance()->SceneCast<AllianceScene>(), nullptr);
        // What the scene heard while it started belongs to no test.
        heard.clear();
    }
    void TearDown() override {
        heard.clear();
        // The user came from the base fixture's login, so this reference is dropped before that
        // fixture is taken down.
        user.reset();
        ControllerTest::TearDown();
    }

    AllianceController& Alliances() { return game->Alliance(); }

    // Installs an alliance in which the player holds `grade` (none: not a member) beside the others.
    std::shared_ptr<Model::Alliance> Join(std::optional<Grade> grade,
                                          std::vector<std::pair<int32_t, Grade>> others = {}) {
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                                                Localization::LanguageCode::None);
        alliance->SetID(AllianceID);
        alliance->Status().UpdateValue(Model::ModifierTrait::AllianceMemberCount, 1, 30);
        // The player goes in front of the others, so the member list starts with Me. Without a
        // grade he gets no member record, though the user still carries the alliance's ID below;
        // the tests use that state for a missing record.
        if (grade) others.insert(others.begin(), {Me, *grade});
        for (const auto& [id, g] : others) {
            alliance->Member().AddMember(Member(id, g));
            // The master's ID is stored apart from the members' grades, so it is written here as
            // well. Without it the member list would hold a Master while MasterUserID() named
            // nobody. If the list held two masters, the last would win.
            if (g == Grade::Master) FieldOf<int32_t>(alliance->Member(), "masterUserID") = id;
        }
        Alliances().SetAlliance(alliance);
        // The installed alliance and the ID kept with the user are separate state; a joined player
        // has both, and the tests check both after leaving or dissolving.
        user->Alliance().SetAllianceID(AllianceID);
        return alliance;
    }
    // The player is the king.
    void Crown() {
        // Makes this player the master of the conquering alliance, with a start time 30 days after
        // now. The throne sits in the game states and not in the alliance, so it stays in force
        // when a later Join() installs another alliance.
        auto throne = std::make_shared<Model::World::Throne>();
        FieldOf<DateTime>(*throne, "startTime") = DateTime(now.Ticks() + 30 * TimeSpan::TicksPerDay);
        FieldOf<int32_t>(*throne, "conqueredAllianceID") = AllianceID;
        FieldOf<int32_t>(*throne, "conqueredAllianceMasterID") = Me;
        game->GameStates()->Throne = throne;
    }
    // Gets `route`'s one recorded call.
    RecordingFront::Call Only(std::string_view route) {
        const auto calls = front->To(route);
        EXPECT_EQ(1u, calls.size()) << route;
        // A wrong number of calls is reported but does not end the test. With none recorded an
        // empty call is returned, because front() on an empty list would be undefined.
        return calls.empty() ? RecordingFront::Call{} : calls.front();
    }
    // Replies to the one recorded call of the route and then runs a frame to deliver the reply.
    // Because Only() insists on a single call, a test that sends the same route twice must call
    // front->Clear() in between.
    void Answer(std::string_view route, std::any reply) {
        front->Reply(Only(route), std::move(reply));
        Frame();
    }
    // The counterpart of Answer for a request that ends in an error code. The tests then expect
    // that the request's callback does not run, unlike after a reply of false or null, which does
    // reach it.
    void Refuse(std::string_view route, ExceptionCode code = ExceptionCode::AllianceAccessDenied) {
        front->ReplyError(Only(route), code);
        Frame();
    }

    // What a refused action must leave alone.
    struct Snapshot {
        // Compared as a pointer: a refused action must leave the very same alliance object
        // installed, not merely an equal one.
        std::shared_ptr<Model::Alliance> alliance;
        int32_t gold = 0;
        int32_t allianceID = 0;
        // Vectors compare element by element, so a member who was removed and added again at
        // another place would also be noticed.
        std::vector<std::pair<int32_t, Grade>> members;
        std::vector<int32_t> applicants;
        std::vector<std::string> gradeNames;
        int32_t master = 0;
        std::optional<std::string> name, shortName, notice;
        int32_t flagShape = 0;
        // The defaulted comparison covers the fields declared above. A new field takes part at
        // once, but means something only when Take() fills it.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        Snapshot s;
        s.alliance = game->CurrentAlliance();
        s.gold = user->Inventory().Gold();
        s.allianceID = user->Alliance().AllianceID();
        // Without an alliance the fields below keep their defaults, so two such snapshots differ
        // only in gold or in the user's alliance ID.
        if (const auto& a = s.alliance) {
            for (const auto& [id, member] : a->Member().Members())
                s.members.emplace_back(id, member->Grade());
            for (const auto& [id, applicant] : a->Member().Applicants())
                s.applicants.push_back(id);
            for (const auto& name : *a->Member().GradeNames())
                s.gradeNames.push_back(name);
            s.master = a->Member().MasterUserID();
            s.name = a->General().Name();
            s.shortName = a->General().ShortName();
            s.notice = a->General().Notice();
            s.flagShape = a->Flag().ShapeID();
        }
        return s;
    }
    // Checks a refusal from all sides: the code, that nothing was sent, that the state is
    // unchanged, and that neither scenes nor toasts said anything. It empties heard and the toasts
    // itself, so what an earlier action told must be checked before this is called.
    void ExpectRefused(ExceptionCode code, const std::function<void()>& action, const std::string& what) {
        const auto before = Take();
        heard.clear();
        shown.toasts.clear();
        ExpectRefusedUnsent(code, action, what);
        EXPECT_TRUE(before == Take()) << what;
        EXPECT_TRUE(heard.empty()) << what;
        EXPECT_TRUE(shown.toasts.empty()) << what;
    }

    std::shared_ptr<Model::User> user;
};

// ---- Grade rules ----

TEST_F(AllianceControllerTest, WithoutAnAllianceEveryMemberActionFailsWith4002) {
    const struct {
        const char* what;
        std::function<void(AllianceController&)> action;
    } cases[] = {
        {"CheckMember", [](AllianceController& c) { c.CheckMember(Grade::Intern); }},
        {"Destroy", [](AllianceController& c) { c.Destroy({}); }},
        {"SetFlagPreset", [](AllianceController& c) { c.SetFlagPreset(1, 2, 3); }},
        {"Invite", [](AllianceController& c) { c.Invite(Other, "x", {}); }},
        {"Approve", [](AllianceController& c) { c.Approve(Other); }},
        {"Refuse", [](AllianceController& c) { c.Refuse(Other); }},
        {"RefuseAll", [](AllianceController& c) { c.RefuseAll(); }},
        {"Leave", [](AllianceController& c) { c.Leave({}); }},
        {"Kick", [](AllianceController& c) { c.Kick(Other, {}); }},
        {"ChangeMaster", [](AllianceController& c) { c.ChangeMaster(Other); }},
        {"ChangeGrade", [](AllianceController& c) { c.ChangeGrade(Other, Grade::Normal); }},
        {"ChangeGradeName", [](AllianceController& c) { c.ChangeGradeName(Grade::Elder, "x"); }},
        {"OpenGift", [](AllianceController& c) { c.OpenGift(1); }},
    };
    // The one code is expected even where the target is missing too, such as gift 1 or the member
    // Other. Membership is therefore checked before the target.
    for (const auto& c : cases)
        ExpectRefused(
            ExceptionCode::AllianceNotMember, [&] { c.action(Alliances()); }, c.what);
    // Without an alliance the player may leave as far as the alliance's rallies go.
    EXPECT_TRUE(Alliances().CheckAllianceMarchUsers());
    // A member record missing from the alliance is no membership either.
    Join(std::nullopt, {{Other, Grade::Master}});
    // The alliance is installed and the user carries its ID, but its only member is Other. The
    // check goes by the player's own member record and not by the ID.
    ExpectRefused(
        ExceptionCode::AllianceNotMember, [&] { Alliances().CheckMember(Grade::Intern); },
        "CheckMember without own record");
    // In this state Leave gives another code than CheckMember: access denied, not a missing
    // membership.
    ExpectRefused(
        ExceptionCode::AllianceAccessDenied, [&] { Alliances().Leave({}); }, "Leave without own record");
}

TEST_F(AllianceControllerTest, GradeAndTargetRulesRefuseBeforeAnythingIsSent) {
    using enum ExceptionCode;
    // A row holds the player's grade, the expected code and the action. The grades of the other
    // two members are derived in the loop below, so a row such as "Kick of the same grade" needs
    // to name only the player's own.
    const struct {
        Grade own;
        ExceptionCode code;
        const char* what;
        std::function<void(AllianceController&)> action;
    } cases[] = {
        {Grade::Normal, AllianceAccessDenied, "CheckMember above",
         [](auto& c) { c.CheckMember(Grade::Elder); }},
        {Grade::Normal, AllianceAlreadyMember, "Create",
         [](auto& c) { c.Create(Model::AllianceCreateParameter("Crows", "CRW", ""), {}); }},
        {Grade::Normal, AllianceAlreadyMember, "Apply", [](auto& c) { c.Apply(5, {}); }},
        {Grade::Manager, AllianceAccessDenied, "Destroy", [](auto& c) { c.Destroy({}); }},
        {Grade::Manager, AllianceAccessDenied, "SetFlagPreset", [](auto& c) { c.SetFlagPreset(1, 2, 3); }},
        {Grade::Normal, AllianceAccessDenied, "Approve", [](auto& c) { c.Approve(Third); }},
        {Grade::Normal, AllianceAccessDenied, "Refuse", [](auto& c) { c.Refuse(Third); }},
        {Grade::Normal, AllianceAccessDenied, "RefuseAll", [](auto& c) { c.RefuseAll(); }},
        {Grade::Elder, AllianceNotApplicant, "Approve a non-applicant", [](auto& c) { c.Approve(Other); }},
        {Grade::Master, AllianceAccessDenied, "the master's Leave", [](auto& c) { c.Leave({}); }},
        {Grade::Normal, AllianceAccessDenied, "Kick by Normal", [](auto& c) { c.Kick(Other, {}); }},
        {Grade::Elder, AllianceAccessDenied, "Kick of the same grade", [](auto& c) { c.Kick(Other, {}); }},
        {Grade::Manager, AllianceAccessDenied, "Kick of a non-member", [](auto& c) { c.Kick(4040, {}); }},
        {Grade::Elder, AllianceAccessDenied, "ChangeGrade of the same grade",
         [](auto& c) { c.ChangeGrade(Other, Grade::Normal); }},
        {Grade::Manager, AllianceAccessDenied, "ChangeMaster by a non-master",
         [](auto& c) { c.ChangeMaster(Other); }},
        {Grade::Master, AllianceAccessDenied, "ChangeMaster to a non-member",
         [](auto& c) { c.ChangeMaster(4040); }},
        {Grade::Manager, AllianceAccessDenied, "ChangeGradeName by a non-master",
         [](auto& c) { c.ChangeGradeName(Grade::Elder, "x"); }},
        {Grade::Master, AllianceNotEmpty, "Destroy with two members", [](auto& c) { c.Destroy({}); }},
        // A grade name is held to the alliance name's 16 legacy bytes.
        {Grade::Master, GeneralMessageTooLong, "ChangeGradeName of 17 bytes",
         [](auto& c) { c.ChangeGradeName(Grade::Elder, std::string(17, 'a')); }},
        {Grade::Master, GeneralMessageTooLong, "ChangeGradeName of 9 Hangul (18 bytes)",
         [](auto& c) {
             // The three bytes are one Hangul syllable in UTF-8. Nine of them take 27 bytes in
             // this string but 18 in the two-byte legacy encoding that the limit of 16 is measured
             // in; eight would come to exactly 16.
             std::string name;
             for (int i = 0; i < 9; ++i)
                 name += "\xEA\xB0\x80";
             c.ChangeGradeName(Grade::Elder, name);
         }},
        // The settings' texts are held to the founding rules.
        {Grade::Master, GeneralMessageTooLong, "SetConfig with a long name",
         [](auto& c) {
             // Seventeen letters are one byte over the limit, while the tag and the notice keep
             // the rules, so the name alone causes the refusal.
             c.SetConfig(Model::AllianceConfigParameter(std::string(17, 'a'), "RVN", "", {}, false, 0, 0),
                         {});
         }},
        {Grade::Master, GeneralMessageInvalidCharacter, "SetConfig with an underscore tag",
         [](auto& c) {
             // "R_N" has the required length of three, so only the rule on characters can refuse
             // it.
             c.SetConfig(Model::AllianceConfigParameter("Ravens", "R_N", "", {}, false, 0, 0), {});
         }},
        {Grade::Master, GeneralMessageTooLong, "SetConfig with a notice of 201 bytes",
         [](auto& c) {
             // Name and tag are valid here, which leaves the length of the notice as the one
             // broken rule.
             c.SetConfig(
                 Model::AllianceConfigParameter("Ravens", "RVN", std::string(201, 'n'), {}, false, 0, 0), {});
         }},
    };
    for (const auto& c : cases) {
        // Other gets the player's own grade, except beside a Master, where he is an Elder; Third
        // is an Intern. So an Elder who kicks Other meets his equal, and a Master who dissolves
        // the alliance is not alone in it. Each row gets a fresh alliance.
        Join(c.own, {{Other, c.own == Grade::Master ? Grade::Elder : c.own}, {Third, Grade::Intern}});
        ExpectRefused(
            c.code, [&] { c.action(Alliances()); }, c.what);
    }
    // The king cannot hand the alliance over, even when he is not its master; alone, he cannot dissolve it.
    Crown();
    // A Manager calling ChangeMaster was refused with AllianceAccessDenied in the table above.
    // With the throne set, the king's code comes instead, so that rule is looked at before the
    // grade.
    Join(Grade::Manager, {{Other, Grade::Master}});
    ExpectRefused(
        AllianceMemberCanNotChangeGradeHasKing, [&] { Alliances().ChangeMaster(Other); }, "king");
    // A master alone may otherwise dissolve his alliance, as DestroyLeaveAndKickFollowTheAnswer
    // shows. Here only the throne stands in the way.
    Join(Grade::Master);
    ExpectRefused(
        AllianceCanNotDestroyHasKing, [&] { Alliances().Destroy({}); }, "king alone");
}

TEST_F(AllianceControllerTest, ApproveWhileFullFailsEvenForAnApplicant) {
    auto alliance = Join(Grade::Master);
    // The application is real, so the refusal cannot come from a missing one and must come from
    // the full alliance.
    auto applicant = std::make_shared<Model::AllianceApplicant>();
    FieldOf<int32_t>(*applicant, "userID") = Third;
    alliance->Member().AddApplicant(applicant);
    // The limit is taken from the model through Full() and not written down here. IDs from 2000 on
    // collide neither with the player nor with Third, who must stay an applicant.
    for (int32_t id = 2000; !alliance->Member().Full(); ++id)
        alliance->Member().AddMember(Member(id, Grade::Intern));
    ExpectRefused(
        ExceptionCode::AllianceMemberFull, [&] { Alliances().Approve(Third); }, "full");
}

TEST_F(AllianceControllerTest, CreateChecksMembershipThenGoldThenTexts) {
    using enum ExceptionCode;
    const auto gold = user->Inventory().Gold();
    // The length code also answers texts that are too short: the name "R" and the tag "RV" get it
    // just like the 19-byte name and the tag "RVNS". A tag has exactly three characters;
    // underscores and blanks are refused as characters.
    const struct {
        const char* name;
        const char* shortName;
        ExceptionCode code;
    } cases[] = {
        {"Ravens of the North", "RVN", GeneralMessageTooLong}, // 19 bytes
        {"R", "RVN", GeneralMessageTooLong},
        {"Ravens", "RV", GeneralMessageTooLong},
        {"Ravens", "RVNS", GeneralMessageTooLong},
        {"Ravens", "R_N", GeneralMessageInvalidCharacter},
        {"Ra vens", "RVN", GeneralMessageInvalidCharacter},
    };
    for (const auto& c : cases)
        ExpectRefused(
            c.code, [&] { Alliances().Create(Model::AllianceCreateParameter(c.name, c.shortName, ""), {}); },
            c.name + std::string(" / ") + c.shortName);
    // Too little gold fails before any text is read.
    user->Inventory().PayGold(gold - Alliances().EstablishingCost() + 1, false, false);
    // Paying gold - cost + 1 leaves cost - 1, one coin short. The texts are all empty, so the cash
    // code shows that the gold is checked before them.
    ExpectRefused(
        GeneralInsufficientCash, [&] { Alliances().Create(Model::AllianceCreateParameter("", "", ""), {}); },
        "gold short");
}

// ---- Sends: the model changes at once ----

TEST_F(AllianceControllerTest, SendsChangeTheModelAtOnce) {
    auto alliance = Join(Grade::Master, {{Other, Grade::Elder}, {Third, Grade::Normal}});
    auto& members = alliance->Member();
    // Three applicants serve three rows: 3001 is approved, 3002 refused, and 3003 is left for
    // RefuseAll to remove.
    for (int32_t id : {3001, 3002, 3003}) {
        auto applicant = std::make_shared<Model::AllianceApplicant>();
        FieldOf<int32_t>(*applicant, "userID") = id;
        members.AddApplicant(applicant);
    }
    // The rows share one alliance, and each starts from what the one before left behind.
    // ChangeMaster has to come last: after it the player is an Elder and could no longer do what a
    // master may.
    const struct {
        const char* route;
        std::function<void(AllianceController&)> action;
        // The expected arguments by position. Their type matters, because the loop below compares
        // an int64_t as 64 bits and casts everything else to int.
        std::vector<std::any> args;
        std::function<bool()> changed;
        std::vector<std::string> told;
    } cases[] = {
        {"Alliance/SetFlagPreset",
         [](auto& c) { c.SetFlagPreset(4, 5, 6); },
         {4, 5, 6},
         [&] {
             return alliance->Flag().ShapeID() == 4 && alliance->Flag().ColorID() == 5 &&
                    alliance->Flag().MarkID() == 6;
         },
         {"UpdateResource", "ChangedFlagPreset"}},
        {"Alliance/Approve",
         [](auto& c) { c.Approve(3001); },
         {3001},
         [&] { return !members.Applicants().ContainsKey(3001) && members.Applicants().Count() == 2; },
         {}},
        // A refusal needs no application.
        {"Alliance/Refuse",
         [](auto& c) { c.Refuse(3002); },
         {3002},
         [&] { return !members.Applicants().ContainsKey(3002); },
         {}},
        {"Alliance/RefuseAll",
         [](auto& c) { c.RefuseAll(); },
         {},
         [&] { return members.Applicants().Count() == 0; },
         {}},
        {"Alliance/ApproveInvitation",
         [](auto& c) { c.ApproveInvitation(9, int64_t{1} << 40); },
         {9, int64_t{1} << 40},
         [] { return true; },
         {}},
        {"Alliance/RefuseInvitation",
         [](auto& c) { c.RefuseInvitation(9, 5); },
         {9, int64_t{5}},
         [] { return true; },
         {}},
        {"Alliance/ChangeGrade",
         [](auto& c) { c.ChangeGrade(Third, Grade::Elder); },
         {Third, static_cast<int32_t>(Grade::Elder)},
         [&] { return members.Get(Third)->Grade() == Grade::Elder; },
         {"UpdateAllianceMember"}},
        // The old master takes the new one's former grade.
        {"Alliance/ChangeMaster",
         [](auto& c) { c.ChangeMaster(Other); },
         {Other},
         [&] {
             // Other was an Elder, so the two swap: Other is Master and the player Elder. The test
             // reads this straight after the call, before any server notice.
             return members.MasterUserID() == Other && members.Get(Other)->Grade() == Grade::Master &&
                    members.Get(Me)->Grade() == Grade::Elder;
         },
         {}},
    };
    for (const auto& c : cases) {
        // Both records are emptied for each row, so the single call and the messages found below
        // belong to this row's action.
        front->Clear();
        heard.clear();
        c.action(Alliances());
        // This stops the test on failure, because Last() below needs a recorded call.
        ASSERT_EQ(1u, front->Calls().size()) << c.route;
        const auto& call = front->Last();
        EXPECT_EQ(c.route, call.route);
        // Without a request object there is no reply to wait for. No frame is run in this loop
        // either, so the changes checked below were made inside the action itself.
        EXPECT_EQ(nullptr, call.request) << c.route << " is fire and forget";
        ASSERT_EQ(c.args.size(), call.values.size()) << c.route;
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            // One expected argument is 1 << 40, which does not fit into 32 bits. Comparing it as
            // int64_t also shows that it was not narrowed on the way.
            if (c.args[i].type() == typeid(int64_t))
                EXPECT_EQ(std::any_cast<int64_t>(c.args[i]), call.Arg<int64_t>(i)) << c.route;
            else
                EXPECT_EQ(std::any_cast<int>(c.args[i]), call.Arg<int32_t>(i)) << c.route;
        }
        EXPECT_TRUE(c.changed()) << c.route;
        EXPECT_EQ(c.told, heard) << c.route;
    }
}

// ---- Requests: the model changes only on the server's word ----

TEST_F(AllianceControllerTest, CreatePaysAndInstallsOnlyWhenTheServerFounded) {
    const auto gold = user->Inventory().Gold();
    const auto parameter = Model::AllianceCreateParameter("Ravens", "RVN", "Hello");
    // Collects the answers of all three attempts. The final {false, true} therefore also proves
    // that the attempt ending in an error never ran the callback.
    std::vector<bool> answers;
    auto callback = [&](bool ok) { answers.push_back(ok); };

    // "ex": nothing runs, not even the callback.
    Alliances().Create(parameter, callback);
    Refuse(Routes::Alliance::Create.Name, ExceptionCode::AllianceNameDuplicated);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(gold, user->Inventory().Gold());
    EXPECT_FALSE(Alliances().Joined());

    // No alliance in the reply: false, nothing paid.
    front->Clear();
    Alliances().Create(parameter, callback);
    // The parameter is read back from the recorded call, to see that the tag was sent as it was
    // given.
    const auto sent =
        Only(Routes::Alliance::Create.Name).Arg<std::shared_ptr<Model::AllianceCreateParameter>>(0);
    EXPECT_EQ(std::optional<std::string>("RVN"), sent->ShortName);
    // The null pointer has the type this request expects, so it is a proper answer meaning that
    // nothing was founded. That is why the callback runs with false, which it does not after an
    // error.
    Answer(Routes::Alliance::Create.Name, std::any(std::shared_ptr<Model::Alliance>()));
    EXPECT_EQ(std::vector<bool>{false}, answers);
    EXPECT_EQ(gold, user->Inventory().Gold());
    EXPECT_FALSE(Alliances().Joined());
    EXPECT_EQ(0, user->Alliance().AllianceID());

    // The founded alliance: paid, installed, joined, the bonus once.
    front->Clear();
    heard.clear();
    Alliances().Create(parameter, callback);
    // Plays the server's part: the founded alliance comes back with its ID and with the player as
    // its Master already among the members.
    auto founded = Model::Alliance::Create(parameter, Localization::LanguageCode::None);
    founded->SetID(AllianceID);
    founded->Member().AddMember(Member(Me, Grade::Master));
    Answer(Routes::Alliance::Create.Name, std::any(founded));
    EXPECT_EQ((std::vector<bool>{false, true}), answers);
    const int32_t bonus = Model::MagicValue::Get("magic.InitValue.AllianceJoinBonusGold");
    // Cost and bonus are booked while the same reply is handled, so only their net effect shows.
    // With a cost of 200 and a bonus of 50, for example, the player would end 150 below the start.
    EXPECT_EQ(gold - Alliances().EstablishingCost() + bonus, user->Inventory().Gold());
    // These compare pointers: the alliance from the reply is installed itself, and the game and
    // the controller hold the same object.
    EXPECT_EQ(founded, game->CurrentAlliance());
    EXPECT_EQ(founded, Alliances().Alliance());
    EXPECT_EQ(AllianceID, user->Alliance().AllianceID());
    // The reward flag is set along with the payment. JoinedInstallsTheAllianceAndPaysTheBonusOnce
    // shows that a second join then adds no gold.
    EXPECT_TRUE(user->Alliance().ReceivedInitialReward());
    EXPECT_EQ(std::vector<std::string>{"AllianceJoinedOrCreated 77"}, heard);
}

TEST_F(AllianceControllerTest, SetConfigPaysForTheRenamesAndAppliesOnlyOnTrue) {
    // The prices are read from the game data, so the test stays right when they change.
    const int32_t nameCost = Model::MagicValue::Get("magic.Cost.AllianceNameChange");
    const int32_t tagCost = Model::MagicValue::Get("magic.Cost.AllianceAbbreviationChange");
    const struct {
        const char* what;
        const char* name;
        const char* shortName;
        std::optional<bool> reply; // none: "ex"
        // Each changed text is charged on its own, and changing both costs the sum. The comparison
        // is exact: "ravens" for "Ravens" counts as a rename and is charged in full.
        int32_t paid;
        bool applied;
    } cases[] = {
        {"only the tag", "Ravens", "RVX", true, tagCost, true},
        {"only the name", "Crows", "RVN", true, nameCost, true},
        {"both", "Crows", "CRW", true, nameCost + tagCost, true},
        {"neither, other settings", "Ravens", "RVN", true, 0, true},
        {"the name in another case", "ravens", "RVN", true, nameCost, true},
        {"refused", "Crows", "CRW", false, 0, false},
        {"ex", "Crows", "CRW", std::nullopt, 0, false},
    };
    for (const auto& c : cases) {
        // A new alliance brings "Ravens" and "RVN" back for each row. The gold is not restored
        // between rows, so it is read afresh below.
        auto alliance = Join(Grade::Master);
        const auto gold = user->Inventory().Gold();
        std::vector<bool> answers;
        front->Clear();
        heard.clear();
        // The remaining settings differ from the new alliance's in every row, so the row that
        // renames nothing still has something to apply, and it is free.
        Alliances().SetConfig(Model::AllianceConfigParameter(c.name, c.shortName, "News",
                                                             Localization::LanguageCode::None, true, 500, 7),
                              [&](bool ok) { answers.push_back(ok); });
        if (c.reply)
            Answer(Routes::Alliance::SetConfig.Name, std::any(*c.reply));
        else
            Refuse(Routes::Alliance::SetConfig.Name);
        EXPECT_EQ(gold - c.paid, user->Inventory().Gold()) << c.what;
        const auto& general = alliance->General();
        EXPECT_EQ(c.applied ? c.name : "Ravens", general.Name().value_or("")) << c.what;
        EXPECT_EQ(c.applied ? c.shortName : "RVN", general.ShortName().value_or("")) << c.what;
        // Approval and castle level belong to the same answer as the names: either all of them are
        // taken over or none.
        EXPECT_EQ(c.applied, general.RequireApproval()) << c.what;
        EXPECT_EQ(c.applied ? 7 : 0, general.RequiredCastleLevel()) << c.what;
        // An answer of false still runs the callback and refreshes the resources, although nothing
        // was paid. Only an error leaves both silent.
        if (c.reply) {
            EXPECT_EQ(std::vector<bool>{*c.reply}, answers) << c.what;
            EXPECT_EQ(std::vector<std::string>{"UpdateResource"}, heard) << c.what;
        } else {
            EXPECT_TRUE(answers.empty()) << c.what;
            EXPECT_TRUE(heard.empty()) << c.what;
        }
    }
}

TEST_F(AllianceControllerTest, AGradeNameIsStoredAtItsGradesPlaceAndSent) {
    auto alliance = Join(Grade::Master);
    // The names lie in a list ordered by grade: Elder's at index 2, Intern's at index 0.
    ASSERT_EQ("Elder", (*alliance->Member().GradeNames())[2]);
    front->Clear();
    Alliances().ChangeGradeName(Grade::Elder, "x");
    const auto call = Only(Routes::Alliance::ChangeGradeName.Name);
    EXPECT_EQ(nullptr, call.request) << "sent without waiting for an answer";
    EXPECT_EQ(static_cast<int32_t>(Grade::Elder), call.Arg<int32_t>(0));
    EXPECT_EQ("x", call.Arg<std::string>(1));
    // No reply and no frame is needed: the new name is in the model as soon as the call returns.
    EXPECT_EQ("x", (*alliance->Member().GradeNames())[2]);
    // Sixteen bytes are allowed.
    Alliances().ChangeGradeName(Grade::Intern, std::string(16, 'a'));
    // Sixteen is the last length accepted; the grade rules above refuse seventeen.
    EXPECT_EQ(std::string(16, 'a'), (*alliance->Member().GradeNames())[0]);
}

TEST_F(AllianceControllerTest, DestroyLeaveAndKickFollowTheAnswer) {
    struct Case {
        const char* route;
        std::function<void(AllianceController&, std::function<void()>)> action;
        Grade own;
        bool reply;
        bool completed;
        // Whether the player still belongs to the alliance once the reply is handled, before any
        // further notice from the server.
        bool stillIn;
        bool otherStays;
    };
    // Each action appears twice, granted and refused, so the rows show what depends on the answer
    // alone.
    const Case cases[] = {
        {"Alliance/Destroy", [](auto& c, auto done) { c.Destroy(done); }, Grade::Master, true, true, false,
         true},
        {"Alliance/Destroy", [](auto& c, auto done) { c.Destroy(done); }, Grade::Master, false, false, true,
         true},
        // Leaving waits for the notice "Alliance/Left" to clear the model.
        {"Alliance/Leave", [](auto& c, auto done) { c.Leave(done); }, Grade::Normal, true, true, true, true},
        {"Alliance/Leave", [](auto& c, auto done) { c.Leave(done); }, Grade::Normal, false, false, true,
         true},
        {"Alliance/Kick", [](auto& c, auto done) { c.Kick(Other, done); }, Grade::Elder, true, true, true,
         false},
        {"Alliance/Kick", [](auto& c, auto done) { c.Kick(Other, done); }, Grade::Elder, false, false, true,
         true},
    };
    for (const auto& c : cases) {
        // Destroy needs the player alone in the alliance. Leave and Kick get Other beside him as a
        // Normal member, whom an Elder outranks and may kick.
        const bool destroy = std::string_view(c.route) == "Alliance/Destroy";
        auto alliance = destroy ? Join(c.own) : Join(c.own, {{Other, Grade::Normal}});
        if (destroy) alliance->Member().masterUserID = Me;
        bool completed = false;
        front->Clear();
        shown.popups.clear();
        c.action(Alliances(), [&] { completed = true; });
        EXPECT_TRUE(front->Last().request) << c.route;
        Answer(c.route, std::any(c.reply));
        const std::string what = std::string(c.route) + (c.reply ? " true" : " false");
        EXPECT_EQ(c.completed, completed) << what;
        EXPECT_EQ(c.stillIn, Alliances().Joined()) << what;
        EXPECT_EQ(c.stillIn ? AllianceID : 0, user->Alliance().AllianceID()) << what;
        // Other never was in the alliance of the Destroy rows, so their otherStays is not looked
        // at.
        if (!destroy) {
            EXPECT_EQ(c.otherStays, alliance->Member().Get(Other) != nullptr) << what;
        }
        // A refused answer shows one popup, the same for all three actions. A granted one shows
        // none.
        EXPECT_EQ(c.reply ? std::vector<std::string>{} : std::vector<std::string>{"CantLeaveAllianceMarch"},
                  shown.popups)
            << what;
    }
}

TEST_F(AllianceControllerTest, LeaveIsStoppedByARallyTheMemberTakesPartIn) {
    auto alliance = Join(Grade::Normal, {{Other, Grade::Master}});
    auto rally = std::make_shared<Model::World::WarRally>();
    // The rally belongs to a march of Other, and the player is in it only as a participant. No
    // user ID is set: the participant's march ID already carries the player's.
    rally->SetHostMarchID(MarchOf(Other, 1));
    auto participant = std::make_shared<Model::World::WarRallyParticipant>();
    participant->SetMarchID(MarchOf(Me, 2));
    rally->Join(participant);
    alliance->World().DeclareRally(rally);
    ASSERT_FALSE(Alliances().CheckAllianceMarchUsers());
    bool completed = false;
    Alliances().Leave([&] { completed = true; });
    // The rally stops Leave before sending, and without an exception. The player sees the same
    // popup as when the server refuses.
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(std::vector<std::string>{"CantLeaveAllianceMarch"}, shown.popups);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(Alliances().Joined());
}

TEST_F(AllianceControllerTest, InviteShowsToastsAndAnyAnswerStartsTheCoolDown) {
    // A Normal member gets the rank toast, nothing thrown, nothing sent.
    Join(Grade::Normal, {{Other, Grade::Master}});
    Alliances().Invite(4001, "Bryn", {});
    EXPECT_TRUE(front->Calls().empty());
    ASSERT_EQ(1u, shown.toasts.size());
    EXPECT_EQ(ToastTrait::AllianceRankInsufficient, shown.toasts[0].first);

    // A new alliance makes the player an Elder, which is enough to invite, and starts without
    // earlier invitations.
    auto alliance = Join(Grade::Elder, {{Other, Grade::Master}});
    const struct {
        bool reply;
        ToastTrait toast;
        // The text that goes with the toast: the invited name on success, nothing when the server
        // says he was already invited.
        const char* target;
    } cases[] = {{true, ToastTrait::AllianceInvited, "Bryn"},
                 {false, ToastTrait::AllianceAlreadyInvited, ""}};
    // Each round needs another invitee, because the one before is still in his cool-down.
    int32_t invitee = 4001;
    for (const auto& c : cases) {
        int after = 0;
        front->Clear();
        shown.toasts.clear();
        Alliances().Invite(invitee, "Bryn", [&] { ++after; });
        EXPECT_EQ(invitee, Only(Routes::Alliance::Invite.Name).Arg<int32_t>(0));
        Answer(Routes::Alliance::Invite.Name, std::any(c.reply));
        ASSERT_EQ(1u, shown.toasts.size());
        EXPECT_EQ(c.toast, shown.toasts[0].first);
        EXPECT_EQ(c.target, shown.toasts[0].second);
        // The callback runs once for either answer, since a false reply is an answer as well.
        EXPECT_EQ(1, after);
        const auto invited = alliance->Member().InvitedUsers();
        ASSERT_TRUE(invited.ContainsKey(invitee));
        // What is stored is the end of the cool-down, not its start: the present time plus the
        // period, turned from seconds into ticks.
        EXPECT_EQ(user->Now().Ticks() + Alliances().InvitationExpiredPeriod() * TimeSpan::TicksPerSecond,
                  invited[invitee].Ticks());
        // Within the cool-down: the toast, no request.
        front->Clear();
        shown.toasts.clear();
        Alliances().Invite(invitee, "Bryn", {});
        EXPECT_TRUE(front->Calls().empty());
        ASSERT_EQ(1u, shown.toasts.size());
        // The toast is the same as after a server's "already invited", but this time no request
        // was needed to find out.
        EXPECT_EQ(ToastTrait::AllianceAlreadyInvited, shown.toasts[0].first);
        ++invitee;
    }
    // An "ex" answer writes no cool-down.
    front->Clear();
    Alliances().Invite(invitee, "Bryn", {});
    Refuse(Routes::Alliance::Invite.Name);
    // With no entry stored the cool-down does not hold this invitee back, so he can be invited
    // again.
    EXPECT_FALSE(alliance->Member().InvitedUsers().ContainsKey(invitee));
}

TEST_F(AllianceControllerTest, ApplyMarksTheAllianceWhateverTheAnswer) {
    std::vector<std::shared_ptr<Model::AllianceLeaflet>> got;
    // The player has no alliance here, which Apply requires: inside one it is refused with
    // AllianceAlreadyMember.
    Alliances().Apply(5, [&](auto leaflet) { got.push_back(leaflet); });
    EXPECT_EQ(5, Only(Routes::Alliance::Apply.Name).Arg<int32_t>(0));
    Answer(Routes::Alliance::Apply.Name, std::any(std::shared_ptr<Model::AllianceLeaflet>()));
    // Even a null leaflet counts as an answer: the application is noted and the callback gets the
    // null.
    EXPECT_TRUE(user->Alliance().ApplyList().ContainsKey(5));
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ(nullptr, got[0]);

    front->Clear();
    auto leaflet = std::make_shared<Model::AllianceLeaflet>();
    Alliances().Apply(6, [&](auto l) { got.push_back(l); });
    Answer(Routes::Alliance::Apply.Name, std::any(leaflet));
    EXPECT_TRUE(user->Alliance().ApplyList().ContainsKey(6));
    EXPECT_EQ(leaflet, got.back());

    front->Clear();
    Alliances().Apply(8, [&](auto l) { got.push_back(l); });
    Refuse(Routes::Alliance::Apply.Name);
    EXPECT_FALSE(user->Alliance().ApplyList().ContainsKey(8));
    // Two entries come from the two answered applications. The one that ended in an error added
    // none, so its callback did not run.
    EXPECT_EQ(2u, got.size());
}

// ---- Information ----

TEST_F(AllianceControllerTest, InformationRequestsHandTheReplyOn) {
    using Leaflets = AllianceController::LeafletList;
    using Users = AllianceController::UserList;
    auto leaflet = std::make_shared<Model::AllianceLeaflet>();
    auto leaflets = std::make_shared<std::vector<std::shared_ptr<Model::AllianceLeaflet>>>(1, leaflet);
    auto appearance = std::make_shared<Model::UserAppearance>();
    auto members = std::make_shared<Model::AllianceMembersParameter>();
    auto preference = std::make_shared<Model::AlliancePreferenceData>();
    // One holder takes the result of whichever row is running. Each row reads it back by the type
    // its callback receives; any other type would make the cast throw.
    std::any got;
    const struct {
        const char* route;
        std::function<void(AllianceController&)> ask;
        std::vector<std::any> args;
        std::any reply;
        std::function<bool()> handedOn; // the reply reached the callback
        // What the callback must have received when the reply carried no value: false, an empty
        // list or a null pointer, depending on the row.
        std::function<bool()> nullOnOther;
    } cases[] = {
        {"Alliance/CheckNameDuplicated",
         [&](auto& c) { c.CheckNameDuplicated("Ravens", [&](bool b) { got = b; }); },
         {std::string("Ravens")},
         std::any(true),
         [&] { return std::any_cast<bool>(got); },
         [&] { return !std::any_cast<bool>(got); }},
        {"Alliance/CheckShortNameDuplicated",
         [&](auto& c) { c.CheckShortNameDuplicated("RVN", [&](bool b) { got = b; }); },
         {std::string("RVN")},
         std::any(true),
         [&] { return std::any_cast<bool>(got); },
         [&] { return !std::any_cast<bool>(got); }},
        {"Alliance/GetInvitationUsers",
         [&](auto& c) { c.GetInvitationUsers(2, [&](Users u) { got = u; }); },
         {2},
         std::any(Users{appearance}),
         [&] { return std::any_cast<Users>(got) == Users{appearance}; },
         [&] { return std::any_cast<Users>(got).empty(); }},
        {"Alliance/SearchInvitationUsers",
         [&](auto& c) { c.SearchInvietationUsers("bry", 0, [&](Users u) { got = u; }); },
         {std::string("bry"), 0},
         std::any(Users{appearance}),
         [&] { return std::any_cast<Users>(got) == Users{appearance}; },
         [&] { return std::any_cast<Users>(got).empty(); }},
        {"Alliance/GetLeaflet",
         [&](auto& c) { c.GetLeaflet(9, [&](auto l) { got = l; }); },
         {9},
         std::any(leaflet),
         [&] { return std::any_cast<AllianceController::LeafletPtr>(got) == leaflet; },
         [&] { return std::any_cast<AllianceController::LeafletPtr>(got) == nullptr; }},
        {"Alliance/GetRecommendedJoinList",
         [&](auto& c) { c.GetRecommendedJoinList(1, [&](Leaflets l) { got = l; }); },
         {1},
         std::any(leaflets),
         [&] { return std::any_cast<Leaflets>(got) == leaflets; },
         [&] { return std::any_cast<Leaflets>(got) == nullptr; }},
        {"Alliance/SearchJoinList",
         [&](auto& c) { c.SearchJoinList("rav", 3, [&](Leaflets l) { got = l; }); },
         {std::string("rav"), 3},
         std::any(leaflets),
         [&] { return std::any_cast<Leaflets>(got) == leaflets; },
         [&] { return std::any_cast<Leaflets>(got) == nullptr; }},
        {"Alliance/GetRecommendedDiplomacyList",
         [&](auto& c) { c.GetRecommendedDiplomacyList(0, [&](Leaflets l) { got = l; }); },
         {0},
         std::any(leaflets),
         [&] { return std::any_cast<Leaflets>(got) == leaflets; },
         [&] { return std::any_cast<Leaflets>(got) == nullptr; }},
        {"Alliance/GetMembers",
         [&](auto& c) { c.GetMembers(9, [&](auto m) { got = m; }); },
         {9},
         std::any(members),
         [&] { return std::any_cast<std::shared_ptr<Model::AllianceMembersParameter>>(got) == members; },
         [&] { return std::any_cast<std::shared_ptr<Model::AllianceMembersParameter>>(got) == nullptr; }},
        {"Alliance/UpdatePreference",
         [&](auto& c) { c.UpdatePreference(9, [&](auto p) { got = p; }); },
         {9},
         std::any(preference),
         [&] { return std::any_cast<std::shared_ptr<Model::AlliancePreferenceData>>(got) == preference; },
         [&] { return std::any_cast<std::shared_ptr<Model::AlliancePreferenceData>>(got) == nullptr; }},
    };
    // Each request is made four times: answered with its value, with no value, with a value of a
    // wrong type, and with an error. The first two run the callback, the last two must not.
    for (const auto& c : cases) {
        for (const bool right : {true, false}) {
            front->Clear();
            // Emptied before each question, so a value found afterwards proves that the callback
            // ran in this round.
            got.reset();
            c.ask(Alliances());
            const auto call = Only(c.route);
            ASSERT_TRUE(call.request) << c.route;
            // The sizes must agree before the loop reads the call's arguments by index.
            ASSERT_EQ(c.args.size(), call.values.size()) << c.route;
            for (std::size_t i = 0; i < c.args.size(); ++i) {
                if (c.args[i].type() == typeid(std::string))
                    EXPECT_EQ(std::any_cast<std::string>(c.args[i]), call.Arg<std::string>(i)) << c.route;
                else
                    EXPECT_EQ(std::any_cast<int>(c.args[i]), call.Arg<int32_t>(i)) << c.route;
            }
            // A reply without a value reaches the callback as the type's empty value.
            Answer(c.route, right ? c.reply : std::any());
            ASSERT_TRUE(got.has_value()) << c.route;
            EXPECT_TRUE(right ? c.handedOn() : c.nullOnOther()) << c.route << (right ? "" : " (no value)");
        }
        // A reply of another type is no success: the callback does not run and the hand-over fails.
        front->Clear();
        got.reset();
        c.ask(Alliances());
        // The exception comes out of Answer, where the reply is handed over, and not out of the
        // question itself. A caller of the request therefore never sees it.
        EXPECT_THROW(Answer(c.route, std::any(std::string("other"))), Net::ProtocolException) << c.route;
        EXPECT_FALSE(got.has_value()) << c.route << " other reply";
        // "ex": the callback does not run.
        front->Clear();
        got.reset();
        c.ask(Alliances());
        Refuse(c.route, ExceptionCode::Unknown);
        EXPECT_FALSE(got.has_value()) << c.route << " ex";
    }
}

TEST_F(AllianceControllerTest, PreferenceListAsksForEachAllianceOnce) {
    std::shared_ptr<Model::AlliancePreferencesParameter> got;
    // The ID 7 is given twice but asked for once. The order of first appearance is kept, so the
    // table reads 7, 3 and is not sorted.
    Alliances().UpdatePreferenceList({7, 3, 7}, [&](auto reply) { got = reply; });
    const auto sent = Only(Routes::Alliance::UpdatePreferenceList.Name)
                          .Arg<std::shared_ptr<Model::AlliancePreferencesParameter>>(0);
    ASSERT_TRUE(sent);
    std::vector<int32_t> ids;
    for (const auto& [id, data] : sent->Table()) {
        ids.push_back(id);
        // Request and reply share one type; the request fills in the IDs and leaves the data null.
        EXPECT_EQ(nullptr, data);
    }
    EXPECT_EQ((std::vector<int32_t>{7, 3}), ids);
    // The ids without data survive the wire.
    using Sent = std::shared_ptr<Model::AlliancePreferencesParameter>;
    // Writes the request and reads it back. If entries without data were skipped on the wire, the
    // server would receive an empty question.
    Skarvo::Net::ProtoWriter writer;
    Model::Net::TopLevel<Sent>::Write(sent, writer);
    const auto back = Model::Net::TopLevel<Sent>::Read(writer.Bytes());
    ids.clear();
    for (const auto& [id, data] : back->Table())
        ids.push_back(id);
    EXPECT_EQ((std::vector<int32_t>{7, 3}), ids);
    auto reply = std::make_shared<Model::AlliancePreferencesParameter>();
    Answer(Routes::Alliance::UpdatePreferenceList.Name, std::any(reply));
    EXPECT_EQ(reply, got);
}

TEST_F(AllianceControllerTest, UpdateRunsItsActionAndInstallsNothing) {
    auto alliance = Join(Grade::Normal, {{Other, Grade::Master}});
    int ran = 0;
    Alliances().Update([&] { ++ran; });
    EXPECT_TRUE(Only(Routes::Alliance::Update.Name).values.empty());
    // The reply carries a different alliance object. The pointer comparison below shows that it is
    // not put in place of the installed one.
    Answer(Routes::Alliance::Update.Name, std::any(std::make_shared<Model::Alliance>()));
    EXPECT_EQ(1, ran);
    EXPECT_EQ(alliance, game->CurrentAlliance());
}

TEST_F(AllianceControllerTest, BattleLogsAskForTheMissingOnesAndAddTheReply) {
    int completed = 0;
    // Without an alliance this does nothing at all: no exception, unlike the member actions, and
    // no call of the callback either.
    Alliances().UpdateBattleLog([&] { ++completed; });
    EXPECT_TRUE(front->Calls().empty()) << "no alliance, no request";
    EXPECT_EQ(0, completed);

    auto alliance = Join(Grade::Normal, {{Other, Grade::Master}});
    auto& world = alliance->World();
    auto fresh = [&] {
        auto log = std::make_shared<Model::AllianceBattleLog>();
        FieldOf<DateTime>(*log, "battleTime") = now;
        return log;
    };
    world.AddBattleLog(fresh());
    world.AddBattleLog(fresh());
    Alliances().UpdateBattleLog([&] { ++completed; });
    const auto call = Only(Routes::Alliance::UpdateBattleLog.Name);
    EXPECT_EQ(AllianceID, call.Arg<int32_t>(0));
    // With two logs held, the request carries the numbers 1 and 2 beside the alliance's ID.
    EXPECT_EQ((std::vector<int32_t>{1, 2}), call.Arg<std::vector<int32_t>>(1));
    Answer(Routes::Alliance::UpdateBattleLog.Name,
           std::any(std::make_shared<std::vector<std::shared_ptr<Model::AllianceBattleLog>>>(
               std::vector{fresh(), fresh(), fresh()})));
    EXPECT_EQ(1, completed);
    // Two logs were held and three came with the reply. All five remain, so the reply adds to the
    // list and does not replace it.
    EXPECT_EQ(5, world.BattleLogs().Count());
}

// ---- Notices ----

TEST_F(AllianceControllerTest, JoinedInstallsTheAllianceAndPaysTheBonusOnce) {
    const int32_t bonus = Model::MagicValue::Get("magic.InitValue.AllianceJoinBonusGold");
    const int32_t gold = user->Inventory().Gold();
    int opened = 0;
    Alliances().OpenMain.Add([&](AllianceController* sender, const EventArgs<>&) {
        EXPECT_EQ(&Alliances(), sender);
        ++opened;
    });
    // Two joins with different alliances, 77 and then 78 as an automatic one. The player leaves in
    // between, so the second starts from no alliance again.
    for (const bool automatic : {false, true}) {
        auto joined = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                              Localization::LanguageCode::None);
        joined->SetID(automatic ? 78 : AllianceID);
        heard.clear();
        shown.toasts.clear();
        front->Notice(Notices::Alliance::Joined, joined, automatic);
        Frame();
        EXPECT_EQ(joined, game->CurrentAlliance());
        EXPECT_EQ(joined->ID(), user->Alliance().AllianceID());
        // The event is raised only for the automatic join: the counter is 0 after the first round
        // and 1 after the second.
        EXPECT_EQ(automatic ? 1 : 0, opened);
        ASSERT_EQ(1u, shown.toasts.size());
        EXPECT_EQ(ToastTrait::AllianceJoined, shown.toasts[0].first);
        EXPECT_EQ("Ravens", shown.toasts[0].second);
        const std::string id = std::to_string(joined->ID());
        // The order is part of the check: the support list is refreshed first, then the joining is
        // told, then the territory and the badges.
        EXPECT_EQ((std::vector<std::string>{"UpdateAllianceSupportList", "AllianceJoinedOrCreated " + id,
                                            "RefreshAllianceTerritory " + id, "RefreshNotify"}),
                  heard);
        // The same sum is expected in both rounds, because the second alliance brings no further
        // bonus.
        EXPECT_EQ(gold + bonus, user->Inventory().Gold()) << "the bonus is paid once";
        front->Notice(Notices::Alliance::Left);
        Frame();
    }
}

TEST_F(AllianceControllerTest, TheFirstAllianceOfAnAccountOnTheDeviceIsReportedOnce) {
    int reports = 0;
    // The report is seen only through the log, so a message counts when it contains both texts.
    const auto listener = Motor::Application::AddLogMessageListener([&](const std::string& text,
                                                                        const std::string&, Motor::LogType) {
        if (text.find("trackingEvent") != std::string::npos && text.find("JOIN GUILD") != std::string::npos)
            ++reports;
    });
    // The key is kept in the device's preferences, which outlive a test. A value left by an
    // earlier run would suppress the first report.
    Motor::PlayerPrefs::DeleteKey("Alliance");
    const auto joinAs = [&](const char* kvsn) {
        // Another account means a new login, which then gets its kvsn. For the same kvsn the user
        // is kept, so the first two steps run on one user.
        if (user->Account().Kvsn() != std::optional<std::string>(kvsn)) {
            user = Login(UserBuilder().WithID(Me).Build());
            user->Account().SetKvsn(std::string(kvsn));
        }
        auto joined = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                              Localization::LanguageCode::None);
        joined->SetID(AllianceID);
        front->Notice(Notices::Alliance::Joined, joined, false);
        // Joining and leaving are queued together and handled by the one frame that follows, so
        // each step ends without an alliance.
        front->Notice(Notices::Alliance::Left);
        Frame();
    };
    const struct {
        const char* kvsn;
        // A running total, not a count per step. KV-1 reports, KV-1 again does not, KV-2 does, and
        // the return to KV-1 reports once more, because the key remembers only the latest account.
        int reports;
    } steps[] = {{"KV-1", 1}, {"KV-1", 1}, {"KV-2", 2}, {"KV-1", 3}};
    for (const auto& step : steps) {
        joinAs(step.kvsn);
        EXPECT_EQ(step.reports, reports) << step.kvsn;
        EXPECT_EQ(step.kvsn, Motor::PlayerPrefs::GetString("Alliance"));
    }
    // The listener holds a reference to the local counter, so it must be gone before this function
    // returns.
    Motor::Application::RemoveLogMessageListener(listener);
}

TEST_F(AllianceControllerTest, LeftClearsEverythingThenTellsTheFormerPartners) {
    // Already without an alliance: nothing at all.
    front->Notice(Notices::Alliance::Left);
    Frame();
    EXPECT_TRUE(heard.empty());

    auto alliance = Join(Grade::Normal, {{Other, Grade::Master}});
    // The partners are not in numeric order, so the expected 31, 12, 20 shows that they are told
    // in the order they were added.
    for (int32_t partner : {31, 12, 20}) {
        auto relation = std::make_shared<Model::AllianceDiplomacy>();
        FieldOf<int32_t>(*relation, "allianceID") = partner;
        alliance->Diplomacy().diplomacies->Add(partner, relation);
    }
    user->Alliance().SetSupportCount(3);
    front->Notice(Notices::Alliance::Left);
    Frame();
    EXPECT_FALSE(Alliances().Joined());
    EXPECT_EQ(nullptr, game->CurrentAlliance());
    EXPECT_EQ(0, user->Alliance().AllianceID());
    EXPECT_EQ(0, user->Alliance().SupportCount());
    // The alliance is gone before the scenes hear of it, as the "  cleared" entry shows. Its ID
    // and its partners' IDs are still told, so they have to be taken from the alliance before it
    // is dropped.
    EXPECT_EQ((std::vector<std::string>{"RefreshAllianceTerritory 77", "LeaveAlliance 77", "  cleared",
                                        "RefreshNotify", "UpdateDiplomacies 31", "UpdateDiplomacies 12",
                                        "UpdateDiplomacies 20"}),
              heard);
}

TEST_F(AllianceControllerTest, MemberNoticesKeepTheMembersInStep) {
    auto alliance = Join(Grade::Elder, {{Other, Grade::Master}});
    auto& members = alliance->Member();
    // The newcomer and the later update carry the same user ID with different grades, so the
    // update row can tell that the record was renewed.
    auto newcomer = Member(Third, Grade::Intern);
    auto config = std::make_shared<Model::AllianceConfigParameter>(
        "Crows", "CRW", "News", Localization::LanguageCode::None, true, 9, 3);
    auto applicant = std::make_shared<Model::AllianceApplicant>();
    FieldOf<int32_t>(*applicant, "userID") = 5005;
    auto updated = Member(Third, Grade::Normal);
    // The rows run on one alliance in this order: Third joins, is updated and leaves again. When
    // the player becomes master, Other takes the player's former grade of Elder.
    const struct {
        const char* notice;
        std::vector<std::any> args;
        std::function<bool()> changed;
        std::vector<std::string> told;
    } cases[] = {
        {"Alliance/NewMember",
         {std::any(newcomer)},
         [&] { return members.Get(Third) == newcomer; },
         {"UpdateAllianceMember"}},
        {"Alliance/UpdateMember",
         {std::any(updated)},
         [&] { return members.Get(Third)->Grade() == Grade::Normal; },
         {"UpdateAllianceMember"}},
        {"Alliance/ChangeMaster",
         {std::any(Me)},
         [&] { return members.MasterUserID() == Me && members.Get(Other)->Grade() == Grade::Elder; },
         {"UpdateAllianceMember"}},
        {"Alliance/LeaveMember",
         {std::any(Third)},
         [&] { return !members.Get(Third); },
         {"UpdateAllianceMember", "RefreshNotify"}},
        {"Alliance/ProcessApplicant",
         {std::any(applicant)},
         [&] { return members.Applicants().ContainsKey(5005); },
         {}},
        {"Alliance/Update",
         {std::any(config)},
         [&] {
             // Both values come from the settings parameter built above: "Crows" as the name and 9
             // as the required power.
             return alliance->General().Name() == std::optional<std::string>("Crows") &&
                    alliance->General().RequiredPower() == 9;
         },
         {}},
        {"Alliance/UpdateAlliance", {}, [] { return true; }, {"UpdateAllianceMember"}},
    };
    for (const auto& c : cases) {
        heard.clear();
        front->Notice(c.notice, c.args);
        Frame();
        EXPECT_TRUE(c.changed()) << c.notice;
        EXPECT_EQ(c.told, heard) << c.notice;
    }
    // Without an alliance they change nothing and tell nobody (but "Alliance/UpdateAlliance").
    Alliances().SetAlliance(nullptr);
    // The same notices are sent again. They may still arrive after the player has left, so they
    // must cope with the missing alliance.
    for (const auto& c : cases) {
        heard.clear();
        front->Notice(c.notice, c.args);
        Frame();
        if (std::string_view(c.notice) != "Alliance/UpdateAlliance") {
            EXPECT_TRUE(heard.empty()) << c.notice;
        }
    }
}

TEST_F(AllianceControllerTest, LeavingMemberTakesItsMarchAlongFirst) {
    auto alliance = Join(Grade::Elder, {{Other, Grade::Master}, {Third, Grade::Normal}});
    auto ami = std::make_shared<Model::AllianceMarchInfo>();
    // The march is recorded for the alliance under an ID whose upper half names Third. That ties
    // it to the member who is about to leave.
    ami->MarchID = MarchOf(Third, 4);
    ami->Status = Model::World::MarchStatus::Marching;
    alliance->World().UpdateMemberMarch(ami);
    std::vector<std::string> order;
    // The handler looks the member up while the event is being raised. After the frame both the
    // march and the member are gone, and the order could no longer be seen.
    Alliances().RemoveMemberMarchHandler.Add([&](int64_t id) {
        order.push_back(alliance->Member().Get(Third) ? "march while member" : "march after member");
        EXPECT_EQ(ami->MarchID, id);
    });
    front->Notice(Notices::Alliance::LeaveMember, Third);
    Frame();
    EXPECT_EQ(std::vector<std::string>{"march while member"}, order);
    EXPECT_FALSE(alliance->World().HasMemberMarch(ami->MarchID));
    EXPECT_FALSE(alliance->Member().Get(Third));
}

TEST_F(AllianceControllerTest, WarNoticesUpdateTheWarPictureAndRaiseTheirEvents) {
    auto alliance = Join(Grade::Normal, {{Other, Grade::Master}});
    auto& world = alliance->World();
    // Events for subscribers are collected here, messages to the scenes in heard. The lists are
    // compared separately, so the order between an event and a scene message is not checked.
    std::vector<std::string> raised;
    auto& c = Alliances();
    c.UpdateMemberMarchHandler.Add(
        [&](const auto& a) { raised.push_back("member " + std::to_string(a->MarchID)); });
    c.UpdateIncomingMarchHandler.Add(
        [&](const auto& a) { raised.push_back("incoming " + std::to_string(a->MarchID)); });
    c.UpdateDeclareRallyHandler.Add(
        [&](const auto& r) { raised.push_back("declare " + std::to_string(r->HostMarchID())); });
    c.UpdateJoinRallyHandler.Add([&](int64_t id, const auto& p) {
        raised.push_back("join " + std::to_string(id) + " " + std::to_string(p->UserID()));
    });
    c.UpdateLeaveRallyHandler.Add([&](int64_t id, int32_t user) {
        raised.push_back("leave " + std::to_string(id) + " " + std::to_string(user));
    });
    c.RemoveMemberMarchHandler.Add([&](int64_t id) { raised.push_back("remove " + std::to_string(id)); });
    c.RemoveWarRallyHandler.Add(
        [&](const auto& r) { raised.push_back("remove rally " + std::to_string(r->HostMarchID())); });
    c.RemoveIncomingMarchHandler.Add(
        [&](int64_t id) { raised.push_back("remove incoming " + std::to_string(id)); });

    const int64_t host = MarchOf(Other, 1);
    const int64_t joiner = MarchOf(Me, 2);
    auto rally = std::make_shared<Model::World::WarRally>();
    rally->SetHostMarchID(host);
    auto hostInfo = std::make_shared<Model::AllianceMarchInfo>();
    hostInfo->MarchID = host;
    hostInfo->Status = Model::World::MarchStatus::Marching;
    // This march carries a rally object of its own, apart from the declared one. A join or leave
    // has to reach both, which the rows below check together.
    hostInfo->Rally = std::make_shared<Model::World::WarRally>();
    auto participant = std::make_shared<Model::World::WarRallyParticipant>();
    participant->SetMarchID(joiner);
    // It has the host's march ID but another status. Were it not ignored, it would take the place
    // of hostInfo, and the row's pointer comparison would fail.
    auto withdrawing = std::make_shared<Model::AllianceMarchInfo>();
    withdrawing->MarchID = host;
    withdrawing->Status = Model::World::MarchStatus::Withdrawing;
    auto incoming = std::make_shared<Model::AllianceMarchInfo>();
    // The owner 4444 is no member of this alliance, as an incoming march is kept apart from the
    // members' own.
    incoming->MarchID = MarchOf(4444, 9);
    const std::string h = std::to_string(host);
    // The rows form one story and cannot be reordered: the rally is declared, its host march
    // appears, the player joins and leaves, an incoming march comes and goes, and at last the host
    // march is removed.
    const struct {
        const char* notice;
        std::vector<std::any> args;
        std::function<bool()> changed;
        std::vector<std::string> raised;
        std::vector<std::string> told;
    } cases[] = {
        {"Alliance/DeclareRally",
         {std::any(rally)},
         [&] { return world.CurrentRallies().ContainsKey(host); },
         {"declare " + h},
         {"RefreshNotify"}},
        {"Alliance/UpdateMemberMarch",
         {std::any(hostInfo)},
         [&] { return world.CurrentMarches().ContainsKey(host); },
         {"member " + h},
         {"RefreshNotify"}},
        // A withdrawing march is ignored entirely.
        {"Alliance/UpdateMemberMarch",
         {std::any(withdrawing)},
         [&] { return world.CurrentMarches()[host] == hostInfo; },
         {},
         {}},
        {"Alliance/JoinRally",
         {std::any(host), std::any(participant)},
         [&] {
             // Participants are found by user ID, although only a march ID was set; the owner
             // comes from its upper half.
             return rally->Participants().ContainsKey(Me) && hostInfo->Rally->Participants().ContainsKey(Me);
         },
         {"join " + h + " 1001"},
         {"UpdateMarch " + std::to_string(joiner), "RefreshNotify"}},
        // An unknown rally: nothing.
        {"Alliance/JoinRally", {std::any(int64_t{99}), std::any(participant)}, [] { return true; }, {}, {}},
        {"Alliance/LeaveRally",
         {std::any(host), std::any(Me)},
         [&] {
             return !rally->Participants().ContainsKey(Me) &&
                    !hostInfo->Rally->Participants().ContainsKey(Me);
         },
         {"leave " + h + " 1001"},
         {"RefreshNotify"}},
        {"Alliance/LeaveRally", {std::any(int64_t{99}), std::any(Me)}, [] { return true; }, {}, {}},
        {"Alliance/UpdateIncomingMarch",
         {std::any(incoming)},
         [&] { return world.IncomingMarches().ContainsKey(incoming->MarchID); },
         {"incoming " + std::to_string(incoming->MarchID)},
         {"RefreshNotify"}},
        {"Alliance/RemoveIncomingMarch",
         {std::any(incoming->MarchID)},
         [&] { return !world.IncomingMarches().ContainsKey(incoming->MarchID); },
         {"remove incoming " + std::to_string(incoming->MarchID)},
         {"RefreshNotify"}},
        // The host march of a rally: the rally's removal first, then the march's.
        {"Alliance/RemoveMemberMarch",
         {std::any(host)},
         [&] {
             // Removing the march also ends the rally it hosts, so no rally is left without its
             // host march.
             return !world.CurrentMarches().ContainsKey(host) && !world.CurrentRallies().ContainsKey(host);
         },
         {"remove rally " + h, "remove " + h},
         {"RefreshNotify"}},
        // An unknown march: no event, but the badges are refreshed.
        {"Alliance/RemoveMemberMarch", {std::any(int64_t{99})}, [] { return true; }, {}, {"RefreshNotify"}},
    };
    for (const auto& n : cases) {
        raised.clear();
        heard.clear();
        front->Notice(n.notice, n.args);
        Frame();
        EXPECT_TRUE(n.changed()) << n.notice;
        EXPECT_EQ(n.raised, raised) << n.notice;
        EXPECT_EQ(n.told, heard) << n.notice;
    }
    // Without an alliance every one is ignored.
    Alliances().SetAlliance(nullptr);
    // This includes the removal of an unknown march, which still refreshed the badges above:
    // without an alliance even that stays out.
    for (const auto& n : cases) {
        raised.clear();
        heard.clear();
        front->Notice(n.notice, n.args);
        Frame();
        EXPECT_TRUE(raised.empty() && heard.empty()) << n.notice << " without an alliance";
    }
}

// ---- Gifts ----

TEST_F(AllianceControllerTest, GiftsAreReceivedOpenedAndCleared) {
    auto alliance = Join(Grade::Normal, {{Other, Grade::Master}});
    // A reference into the alliance's own record, so the joining time written below is the one
    // OpenGift reads.
    auto& own = *alliance->Member().Get(Me);
    // Joined just now: no gift opens, even an unknown one.
    FieldOf<DateTime>(own, "joinedTime") = user->Now();
    // Gift 404 is not held either, yet the code is that of the restriction. The waiting time is
    // therefore checked before the gift is looked up.
    ExpectRefused(
        ExceptionCode::AllianceGiftRestricted, [&] { Alliances().OpenGift(404); }, "just joined");
    // Exactly the waiting time ago is still too early.
    FieldOf<DateTime>(own, "joinedTime") =
        DateTime(user->Now().Ticks() - Model::Alliance::GiftOpenableTime() * TimeSpan::TicksPerSecond);
    ExpectRefused(
        ExceptionCode::AllianceGiftRestricted, [&] { Alliances().OpenGift(404); }, "at the limit");
    // One second further back the waiting time is over. The same call now gets as far as the gift
    // and fails because it is unknown.
    FieldOf<DateTime>(own, "joinedTime") = DateTime(own.JoinedTime().Ticks() - TimeSpan::TicksPerSecond);
    ExpectRefused(
        ExceptionCode::AllianceInvalidGift, [&] { Alliances().OpenGift(404); }, "unknown");

    front->Notice(Notices::Alliance::Gift, 11, 1850012);
    Frame();
    EXPECT_TRUE(user->Alliance().Gifts().ContainsKey(11));
    EXPECT_EQ(std::vector<std::string>{"ReceiveGift 11"}, heard);

    Alliances().OpenGift(11);
    // Opening only sends the key. The gift stays closed and its items are not yet known until the
    // server's notice arrives.
    EXPECT_EQ(11, Only(Routes::Alliance::OpenGift.Name).Arg<int32_t>(0));
    EXPECT_FALSE(user->Alliance().Gifts()[11]->IsOpen()) << "the content comes with the notice";

    const int32_t itemA = 1700002, itemB = 1700001;
    const auto countA = user->Inventory().GetItemCount(itemA);
    const auto countB = user->Inventory().GetItemCount(itemB);
    heard.clear();
    shown.toasts.clear();
    front->Notice(
        Notices::Alliance::ProcessOpenGift,
        {std::any(11), std::any(AllianceController::GiftItems{{itemA, 2}, {itemB, 1}, {itemA, 3}})});
    Frame();
    // Item A comes twice in the notice, 2 and 3, and both are booked, which makes 5. A table keyed
    // by item would have lost one of them.
    EXPECT_EQ(countA + 5, user->Inventory().GetItemCount(itemA));
    EXPECT_EQ(countB + 1, user->Inventory().GetItemCount(itemB));
    EXPECT_TRUE(user->Alliance().Gifts()[11]->IsOpen());
    // (The inventory tells the resource bar of each item on its own.)
    std::erase(heard, "UpdateResource");
    EXPECT_EQ(std::vector<std::string>{"OpenGift 11"}, heard);
    ASSERT_EQ(1u, shown.toasts.size());
    EXPECT_EQ(ToastTrait::AllianceGiftReceived, shown.toasts[0].first);
    // The waiting time is over and the gift is held, so the refusal comes from its being open
    // already.
    ExpectRefused(
        ExceptionCode::AllianceAreadyGiftOpen, [&] { Alliances().OpenGift(11); }, "open");

    // Items for a gift no longer held still reach the inventory.
    front->Notice(Notices::Alliance::ProcessOpenGift, 12, AllianceController::GiftItems{{itemB, 4}});
    Frame();
    // One piece from gift 11 and four from this notice make five. The notice does not create a
    // gift 12 along the way.
    EXPECT_EQ(countB + 5, user->Inventory().GetItemCount(itemB));
    EXPECT_FALSE(user->Alliance().Gifts().ContainsKey(12));

    // Removing: the model first (an unknown key sends nothing), then the send and the toast.
    ExpectRefused(
        ExceptionCode::AllianceInvalidGift, [&] { Alliances().RemoveGift(404); }, "remove unknown");
    shown.toasts.clear();
    front->Clear();
    Alliances().RemoveGift(11);
    EXPECT_EQ(11, Only(Routes::Alliance::RemoveGift.Name).Arg<int32_t>(0));
    EXPECT_FALSE(user->Alliance().Gifts().ContainsKey(11));
    ASSERT_EQ(1u, shown.toasts.size());
    EXPECT_EQ(ToastTrait::AllianceGiftCleared, shown.toasts[0].first);

    // Gift 13 stays closed, while 14 is opened by the third notice. That works only because the
    // notices are handled in the order they were given.
    front->Notice(Notices::Alliance::Gift, 13, 1850012);
    front->Notice(Notices::Alliance::Gift, 14, 1850012);
    front->Notice(Notices::Alliance::ProcessOpenGift, 14, AllianceController::GiftItems{{itemB, 1}});
    Frame();
    front->Clear();
    Alliances().ClearUnopenableGifts();
    // The request names no keys, so the player's list and the server's each decide for themselves
    // which gifts go. Here the opened 14 is dropped and 13, still closed, is kept.
    EXPECT_TRUE(Only(Routes::Alliance::ClearUnopenableGifts.Name).values.empty());
    EXPECT_TRUE(user->Alliance().Gifts().ContainsKey(13));
    EXPECT_FALSE(user->Alliance().Gifts().ContainsKey(14));
}

// ---- Admin ----

TEST_F(AllianceControllerTest, AdminNoticesGoToTheNewsTicker) {
    std::vector<std::tuple<float, int32_t, std::string>> ticker;
    game->Presenter().ShowNewsTicker = [&](float seconds, int32_t repeat, const std::string& text) {
        ticker.emplace_back(seconds, repeat, text);
    };
    // The type text reads "seconds,repeat". With two parts each falls back to 1 on its own: "x,2"
    // gives 1 and 2, "3,y" gives 3 and 1. A single part is not used even if it is a number, so "4"
    // gives 1 and 1. Blanks around a part and a third part are ignored.
    const struct {
        const char* type;
        float seconds;
        int32_t repeat;
    } cases[] = {
        {"2.5,3", 2.5f, 3}, {"abc", 1.0f, 1},     {"4", 1.0f, 1},       {"x,2", 1.0f, 2},
        {"3,y", 3.0f, 1},   {" 2 , 5 ", 2.0f, 5}, {"1.5,2,9", 1.5f, 2}, {"", 1.0f, 1},
    };
    for (const auto& c : cases) {
        ticker.clear();
        // The texts are turned into strings first, so that the notice carries strings and not
        // character pointers.
        front->Notice(Notices::Admin::Notice, std::string(c.type), std::string("Line one\nLine two"));
        Frame();
        ASSERT_EQ(1u, ticker.size()) << c.type;
        EXPECT_FLOAT_EQ(c.seconds, std::get<0>(ticker[0])) << c.type;
        EXPECT_EQ(c.repeat, std::get<1>(ticker[0])) << c.type;
        EXPECT_EQ("Line one\nLine two", std::get<2>(ticker[0])) << c.type;
    }
    // The callback refers to the local list, so it is taken off before the list goes out of scope.
    game->Presenter().ShowNewsTicker = nullptr;
}

// ---- The wire form of a gift's items ----

TEST(AllianceWireTest, GiftItemsKeepTheirOrderAndRepeats) {
    using List = std::vector<std::pair<int32_t, int32_t>>;
    // The repeated item would be merged by a map, and the count of 0 is a default value that a
    // compact wire form may omit. Both must come back exactly as written.
    const List items{{1700002, 2}, {1700001, 0}, {1700002, 3}};
    Skarvo::Net::ProtoWriter writer;
    Model::Net::TopLevel<List>::Write(items, writer);
    const auto bytes = writer.Bytes();
    EXPECT_EQ(items, Model::Net::TopLevel<List>::Read(bytes));
    // No bytes at all is a valid message and means an empty list, not an error.
    EXPECT_TRUE(Model::Net::TopLevel<List>::Read({}).empty());
    // In the protobuf encoding this is field 1 holding a plain number. The list's entries are
    // length-delimited, so the reader must refuse it rather than return an empty list.
    const std::vector<uint8_t> varint{0x08, 0x01};
    EXPECT_THROW(Model::Net::TopLevel<List>::Read(varint), Skarvo::Net::ProtocolException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
