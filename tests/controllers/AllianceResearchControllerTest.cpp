// The alliance research controller over the recording front: the order of a donation's checks, what a
// donation, a recharge and a goal change apply when (and only when) the server answers, and the two
// research notices.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "controllers/AllianceController.h"
#include "controllers/AllianceResearchController.h"
#include "data/AllianceResearch.h"
#include "data/Cost.h"
#include "data/ItemCurrencyTrait.h"
#include "data/Prerequisite.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/QuietContentHandler.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::AllianceResearchController;
using Model::AllianceMemberGrade;
using Model::AllianceResearch;
using Model::AllianceResearchProgress;
namespace Research = Routes::AllianceResearch;

// Login and the member row added by Join both use this id, which ties the logged-in user to a
// grade in the alliance.
constexpr int32_t Me = 1001;
// A family's id is also the id of its level 0 row, so Gates + 2 is 7101102, the top row.
// Contributing to an id means working from that level towards the next one.
constexpr int32_t Gates = 7101100;  // Development, levels 0..2 (goals 40, 80)
constexpr int32_t Walls = 7101200;  // Development, level 1 needs the alliance building 7000102
constexpr int32_t Drills = 7201100; // Battle, in a tier that needs 3 levels of Battle research

// Every level: 100 food and 100 wood or 50 gold; 5 points and 2 medals, or 10 points and 3 medals.
std::shared_ptr<AllianceResearch> Level(int32_t family, int32_t level, int32_t goal, int32_t building = 0) {
    auto row = std::make_shared<AllianceResearch>();
    row->id = family + level;
    row->level = level;
    // The goal that counts is the one on the row being worked towards. A family at level 0 of
    // Gates needs the 40 points of the level 1 row, and the 0 on its own row does not raise it.
    row->goalPoint = goal;
    row->cost = std::make_shared<Model::Cost>(0, 100, 100, 0, 0);
    row->pointContribution = 5;
    row->pointMedalReward = 2;
    row->gold = 50;
    row->goldContribution = 10;
    row->goldMedalReward = 3;
    auto prerequisite = std::make_shared<Model::Prerequisite>();
    // An id of 0 means no building is needed, which is why Gates can be researched with no
    // building set up.
    prerequisite->SetAllianceBuildingID(building);
    row->prerequisite = prerequisite;
    return row;
}

std::shared_ptr<Model::AllianceResearchFamily> Family(int32_t id,
                                                      std::vector<std::shared_ptr<AllianceResearch>> levels) {
    auto family = std::make_shared<Model::AllianceResearchFamily>();
    family->id = id;
    // A vector of pointers to mutable rows does not convert to one of pointers to const rows, so
    // the pointers are copied over one by one. The rows themselves stay shared.
    family->allianceResearch =
        std::vector<std::shared_ptr<const AllianceResearch>>(levels.begin(), levels.end());
    return family;
}

std::shared_ptr<Model::AllianceResearchCategory>
Category(int32_t id, Model::AllianceResearchCategoryTrait trait,
         std::vector<std::shared_ptr<const Model::AllianceResearchFamily>> families, int32_t tierCount = 0) {
    auto tier = std::make_shared<Model::AllianceResearchTier>();
    tier->id = id + 1000;
    tier->tier = 1;
    // The levels of the category the tier's rows need.
    auto prerequisite = std::make_shared<Model::Prerequisite>();
    // With 0 the tier is open from the start. With 3 it stays closed in these tests, since no
    // Battle level is ever researched.
    prerequisite->SetCount(tierCount);
    tier->prerequisite = prerequisite;
    tier->allianceResearchFamily = std::move(families);
    auto category = std::make_shared<Model::AllianceResearchCategory>();
    category->id = id;
    category->trait = trait;
    category->allianceResearchTier = std::vector<std::shared_ptr<const Model::AllianceResearchTier>>{tier};
    return category;
}

std::vector<std::shared_ptr<Model::AllianceResearchCategory>> Tree() {
    using Trait = Model::AllianceResearchCategoryTrait;
    // The building for Walls sits on its level 1 row, yet a contribution to the level 0 row is
    // refused for it: prerequisites are read from the level being worked towards. Gates has three
    // rows so that one level up still leaves a further one to research.
    return {
        Category(7100000, Trait::Development,
                 {Family(Gates, {Level(Gates, 0, 0), Level(Gates, 1, 40), Level(Gates, 2, 80)}),
                  Family(Walls, {Level(Walls, 0, 0), Level(Walls, 1, 40, 7000102)})}),
        Category(7200000, Trait::Battle, {Family(Drills, {Level(Drills, 0, 0), Level(Drills, 1, 10)})}, 3)};
}

class AllianceResearchControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        tables.Replace<Model::AllianceResearchCategory, AllianceResearch>(AllianceResearch::FileName, Tree());
        // A recharge costs 10 gold for each point missing from the maximum of 5. From 2 points
        // that is 3 * 10 = 30 gold, so 29 is refused and 100 leaves 70.
        tables.Constants({{"magic.Cost.ResearchPoint", 10},
                          {"magic.InitValue.MaxResearchPoint", 5},
                          {"magic.InitValue.ResearchPointRecharge", 36000}});
        user = Login(UserBuilder().WithID(Me).Build());
    }
    // The fixture's members live on until after TearDown, so the user and the alliance are let go
    // here, before the base class takes down what they belong to.
    void TearDown() override {
        user.reset();
        alliance.reset();
        ControllerTest::TearDown();
    }
    AllianceResearchController& Controller() { return game->AllianceResearch(); }

    // Each call builds a new alliance, so research progress and goal start empty again. The
    // finished capital is the default because donations and goal changes are refused without it.
    void Join(AllianceMemberGrade grade, bool capitalFinished = true) {
        alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                                           Localization::LanguageCode::None);
        alliance->SetID(77);
        alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(Me, "me", 5, 5, 1000, grade, 0));
        alliance->Territory().SetCapitalFinishedConstruction(capitalFinished);
        game->Alliance().SetAlliance(alliance);
        // The user's alliance id has to match the id of the alliance given to the controller, so
        // both are set to 77 here.
        user->Alliance().SetAllianceID(77);
    }
    // Sets exact amounts rather than adding to what is there, so it can be called again for each
    // case in a loop. The food amount is used for wood too, as a donation costs the same of both.
    void Stock(int32_t food, int32_t gold, int32_t points) {
        user->Inventory().Resource().Clear();
        user->Inventory().IncreaseResource(Model::Resource(food, food, 0, 0));
        // Paying out all the gold held brings it to zero before the new amount is deposited.
        user->Inventory().PayGold(user->Inventory().Gold(), true, false);
        user->Inventory().DepositGold(gold, 0);
        user->Alliance().SetResearchPoint(points);
    }
    // Expects exactly one open call on the route and forgets all recorded calls afterwards, so
    // that the next request on the same route is again the only one. A test that wants to look at
    // what was sent must do so before calling this. A failed ASSERT here ends only this helper,
    // not the test.
    void Answer(std::string_view route, std::any reply) {
        const auto calls = front->To(route);
        ASSERT_EQ(calls.size(), 1u) << route;
        front->Reply(calls.front(), std::move(reply));
        Frame();
        front->Clear();
    }
    // The reference belongs to the alliance of the latest Join, so it is fetched anew each time
    // and should not be kept across another Join.
    Model::AllianceComponents::AllianceResearchComponent& Progress() { return alliance->Research(); }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    std::shared_ptr<Model::Alliance> alliance;
};

TEST_F(AllianceResearchControllerTest, EveryRefusedActionFailsWithItsCodeAndSendsNothing) {
    // One refused action: the state it starts from, the call, and the code it must fail with. The
    // text names the row in a failure message.
    struct Case {
        const char* what;
        bool capitalFinished;
        AllianceMemberGrade grade;
        int32_t food, gold, points;
        std::function<void(AllianceResearchController&)> action;
        ExceptionCode code;
    };
    // These helpers return the action to run later, so the id is captured by value; a reference
    // would be dangling once the helper has returned.
    auto contribute = [](int32_t id) {
        return [id](AllianceResearchController& c) { c.Contribute(id, nullptr); };
    };
    auto cash = [](int32_t id) {
        return [id](AllianceResearchController& c) { c.ContributeCash(id, nullptr); };
    };
    auto goal = [](int32_t id) { return [id](AllianceResearchController& c) { c.SetGoal(id); }; };
    using G = AllianceMemberGrade;
    using E = ExceptionCode;
    // Most rows break a single condition and stock enough for the rest. Where two are broken, the
    // expected code shows which check comes first: with no food and no point it is the resources,
    // and for a top level row under an unfinished capital it is the id. The gold amounts lie one
    // below the price, 49 for a donation of 50 and 29 for a recharge of 30.
    const std::vector<Case> cases = {
        // The top level is refused before the capital is even looked at.
        {"top level", false, G::Normal, 500, 500, 5, contribute(Gates + 2), E::AllianceResearchInvalidID},
        {"top level, cash", false, G::Normal, 500, 500, 5, cash(Gates + 2), E::AllianceResearchInvalidID},
        {"unknown row", true, G::Normal, 500, 500, 5, contribute(7109900), E::AllianceResearchInvalidID},
        {"capital unfinished", false, G::Normal, 500, 500, 5, contribute(Gates),
         E::AllianceResearchUnsatisfiedPrerequisite},
        {"capital unfinished, cash", false, G::Normal, 500, 500, 5, cash(Gates),
         E::AllianceResearchUnsatisfiedPrerequisite},
        {"capital unfinished, goal", false, G::Manager, 500, 500, 5, goal(Gates),
         E::AllianceResearchUnsatisfiedPrerequisite},
        {"building below", true, G::Normal, 500, 500, 5, contribute(Walls),
         E::AllianceResearchUnsatisfiedPrerequisite},
        {"too few levels", true, G::Normal, 500, 500, 5, cash(Drills),
         E::AllianceResearchInvalidCategoryCount},
        {"no resources, no point", true, G::Normal, 0, 500, 0, contribute(Gates),
         E::GeneralInsufficientResource},
        {"resources, no point", true, G::Normal, 500, 500, 0, contribute(Gates),
         E::AllianceResearchInsufficientPoint},
        {"gold below the price", true, G::Normal, 500, 49, 5, cash(Gates), E::GeneralInsufficientCash},
        {"recharge when full", true, G::Normal, 500, 500, 5, [](auto& c) { c.Recharge(); },
         E::AllianceResearchAlreadyFull},
        {"recharge without gold", true, G::Normal, 500, 29, 2, [](auto& c) { c.Recharge(); },
         E::GeneralInsufficientCash},
        {"goal by an Elder", true, G::Elder, 500, 500, 5, goal(Gates), E::AllianceAccessDenied},
        {"goal, unknown row", true, G::Master, 500, 500, 5, goal(7109900), E::AllianceResearchInvalidID},
    };
    for (const auto& c : cases) {
        // A new alliance for each row keeps one case's grade, capital and goal out of the next.
        Join(c.grade, c.capitalFinished);
        Stock(c.food, c.gold, c.points);
        ExpectRefusedUnsent(
            c.code, [&] { c.action(Controller()); }, c.what);
        // Besides sending nothing, a refusal must leave gold, points and goal just as the row set
        // them.
        EXPECT_EQ(user->Inventory().Gold(), c.gold) << c.what;
        EXPECT_EQ(user->Alliance().ResearchPoint(), c.points) << c.what;
        EXPECT_EQ(Progress().GoalResearchID(), 0) << c.what;
    }
}

TEST_F(AllianceResearchControllerTest, AResourceDonationIsPaidOnlyWhenTheServerAnswers) {
    Join(AllianceMemberGrade::Normal);
    // Enough for three donations of 100 food, 100 wood and one point each, which is how many the
    // test starts.
    Stock(300, 0, 3);
    // Left empty so that a callback that never ran differs from one that received an empty
    // progress.
    std::optional<AllianceResearchProgress> got;
    Controller().Contribute(Gates, [&](const AllianceResearchProgress& p) { got = p; });
    ASSERT_EQ(front->To(Research::Contribute).size(), 1u);
    EXPECT_EQ(front->To(Research::Contribute).front().Arg<int32_t>(0), Gates);
    // A frame without an answer must change nothing, since the cost is taken with the answer and
    // not when the request is sent.
    Frame();
    EXPECT_EQ(user->Alliance().ResearchPoint(), 3);
    EXPECT_EQ(user->Inventory().Resource().Food(), 300);

    // The answer is stored, then the donation's own points are added on top.
    Answer(Research::Contribute.Name, AllianceResearchProgress(Gates, 30));
    // The callback receives the progress just as the server sent it, 30, while the stored one
    // becomes 30 + 5 = 35.
    EXPECT_EQ(got, AllianceResearchProgress(Gates, 30));
    EXPECT_EQ(Progress()[Gates], AllianceResearchProgress(Gates, 35));
    EXPECT_EQ(user->Alliance().ResearchPoint(), 2);
    EXPECT_EQ(user->Inventory().Resource().Food(), 200);
    EXPECT_EQ(user->Inventory().Resource().Wood(), 200);
    EXPECT_EQ(user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Medal), 2);
    EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::DonateAllianceResearch), 1);

    // Reaching the level's goal moves the family up and clears the goal.
    Progress().SetGoal(Gates);
    Controller().Contribute(Gates, nullptr);
    // 38 + 5 = 43 reaches the goal of 40, so the family moves to its next row with 0 points; the 3
    // left over are not carried on.
    Answer(Research::Contribute.Name, AllianceResearchProgress(Gates, 38));
    // Progress is looked up by family id and returns the row reached, so asking for Gates now
    // gives Gates + 1.
    EXPECT_EQ(Progress()[Gates], AllianceResearchProgress(Gates + 1, 0));
    EXPECT_EQ(Progress().GoalResearchID(), 0);

    // An error answer applies nothing.
    Controller().Contribute(Gates + 1, nullptr);
    front->ReplyError(front->To(Research::Contribute).front(), ExceptionCode::AllianceResearchInvalidID);
    Frame();
    // Two answered donations took the points from 3 to 1 and the food from 300 to 100. The third,
    // answered with an error, takes nothing.
    EXPECT_EQ(user->Alliance().ResearchPoint(), 1);
    EXPECT_EQ(user->Inventory().Resource().Food(), 100);
}

TEST_F(AllianceResearchControllerTest, ACashDonationNeedsNoPointAndSpendsNone) {
    Join(AllianceMemberGrade::Normal);
    // No food, wood or points at all, so the donation can only go through if it looks at gold
    // alone.
    Stock(0, 80, 0);
    Controller().ContributeCash(Gates, nullptr);
    EXPECT_EQ(user->Inventory().Gold(), 80);
    Answer(Research::ContributeCash.Name, AllianceResearchProgress(Gates, 0));
    // 80 - 50 = 30. The price is taken with the answer, as the unchanged 80 before it shows, and
    // the contribution is the 10 of the gold variant, not 5.
    EXPECT_EQ(user->Inventory().Gold(), 30);
    EXPECT_EQ(user->Alliance().ResearchPoint(), 0);
    EXPECT_EQ(Progress()[Gates], AllianceResearchProgress(Gates, 10));
    EXPECT_EQ(user->Inventory().GetSubCurrency(Model::ItemCurrencyTrait::Medal), 3);
}

TEST_F(AllianceResearchControllerTest, ARechargePaysForTheMissingPointsWhenTheServerTakesIt) {
    Join(AllianceMemberGrade::Normal);
    // Three of the five points are missing, which makes the price 30.
    Stock(0, 100, 2);
    Controller().Recharge();
    ASSERT_EQ(front->To(Research::Recharge).size(), 1u);
    Frame();
    EXPECT_EQ(user->Inventory().Gold(), 100);
    EXPECT_EQ(user->Alliance().ResearchPoint(), 2);
    // A refusal keeps the points and the gold.
    Answer(Research::Recharge.Name, false);
    EXPECT_EQ(user->Inventory().Gold(), 100);
    EXPECT_EQ(user->Alliance().ResearchPoint(), 2);

    Controller().Recharge();
    // The points are filled to the maximum and not raised by a fixed amount: 2 becomes 5 and 100
    // gold becomes 70.
    Answer(Research::Recharge.Name, true);
    EXPECT_EQ(user->Inventory().Gold(), 70);
    EXPECT_EQ(user->Alliance().ResearchPoint(), 5);
}

// A scene that records which research families it was told to redraw.
class ResearchScene : public Client::Scene, public QuietContentHandler {
public:
    // Static because the scene manager creates the scene itself and the test holds no instance.
    // The list outlives the scene, so the test has to clear it before counting.
    static inline std::vector<int32_t> redrawn;
    Motor::Routine StartSequence() override {
        // There is nothing to load, so the scene declares itself ready in its first step and the
        // sequence ends.
        ReadyToHandler = true;
        co_return;
    }
    void UpdateAllianceResearch(std::int32_t familyID) override { redrawn.push_back(familyID); }
};

// The research screens drew themselves when the goal was asked for: the answer's goal (set, or cleared by
// asking again) redraws them, so the goal panel never offers a donation to a goal no longer there.
TEST_F(AllianceResearchControllerTest, SettingTheGoalAgainClearsItAndTheRequestStillCarriesTheID) {
    Join(AllianceMemberGrade::Manager);
    Client::SceneManager::Instance()->ChangeScene<ResearchScene>();
    // The limit of 20 frames makes a scene change that never finishes fail at the ASSERT below
    // instead of hanging the test.
    for (int i = 0; i < 20 && Client::SceneManager::Instance()->IsChanging(); ++i)
        Frames(1);
    Frames(1);
    ASSERT_NE(Client::SceneManager::Instance()->SceneCast<ResearchScene>(), nullptr);
    // Cleared only after the scene is in place, so that redraws during the change are not counted.
    ResearchScene::redrawn.clear();
    Controller().SetGoal(Gates);
    ASSERT_EQ(front->To(Research::SetGoal).size(), 1u);
    EXPECT_EQ(front->To(Research::SetGoal).front().Arg<int32_t>(0), Gates);
    // The goal moves with the answer, not with the request.
    EXPECT_EQ(Progress().GoalResearchID(), 0);
    Answer(Research::SetGoal.Name, true);
    EXPECT_EQ(Progress().GoalResearchID(), Gates);
    // The redraw is called with 0 and not with the id of the family that became the goal.
    EXPECT_EQ(ResearchScene::redrawn, std::vector<int32_t>{0});

    Controller().SetGoal(Gates);
    ASSERT_EQ(front->To(Research::SetGoal).size(), 1u);
    // The second request looks the same as the first. That it clears the goal is settled on the
    // client when the answer comes, because Gates is the goal already.
    EXPECT_EQ(front->To(Research::SetGoal).front().Arg<int32_t>(0), Gates);
    Answer(Research::SetGoal.Name, true);
    EXPECT_EQ(Progress().GoalResearchID(), 0);
    EXPECT_EQ(ResearchScene::redrawn.size(), 2u) << "the cleared goal redraws too";

    // A refused change leaves the goal, and the screens as they are.
    Controller().SetGoal(Walls);
    // Answer expects a sent call, so this also shows that a goal on Walls is not refused locally
    // for its missing building, unlike a donation. The false reply is what leaves the goal at 0
    // and the redraw count at 2.
    Answer(Research::SetGoal.Name, false);
    EXPECT_EQ(Progress().GoalResearchID(), 0);
    EXPECT_EQ(ResearchScene::redrawn.size(), 2u);
}

TEST_F(AllianceResearchControllerTest, ALevelUpNoticeClearsTheGoalAndAGoalNoticeSetsIt) {
    Join(AllianceMemberGrade::Normal);
    // The notice is applied without the checks of SetGoal: the member is only Normal and the tier
    // of Drills is still closed.
    front->Notice(Notices::AllianceResearch::UpdateGoal, Drills);
    Frame();
    EXPECT_EQ(Progress().GoalResearchID(), Drills);
    // The level-up is for Gates while the goal stands on Drills, so a level-up clears the goal
    // whichever family it is on. The progress in the notice is stored as it comes, with no points
    // added.
    front->Notice(Notices::AllianceResearch::LevelUpResearch, AllianceResearchProgress(Gates + 1, 0));
    Frame();
    EXPECT_EQ(Progress()[Gates], AllianceResearchProgress(Gates + 1, 0));
    EXPECT_EQ(Progress().GoalResearchID(), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
