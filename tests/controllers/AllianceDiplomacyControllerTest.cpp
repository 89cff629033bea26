// The diplomacy controller over the recording front: the Master-only changes, the answers and notices
// applied to the diplomacy component, the relation asked by the map, and the union sites kept five minutes.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/AllianceDiplomacyController.h"
#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceDiplomacyParameter.h"
#include "model/alliance/AllianceDiplomacyResponse.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceMember.h"
#include "model/records/ProtobufDummy.h"
#include "model/user/UserAllianceComponent.h"
#include "tests/controllers/ControllerFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::AllianceDiplomacyController;
using Model::AllianceDiplomacyTrait;
using Model::AllianceMemberGrade;
using Model::ToastTrait;
namespace Diplo = Routes::AllianceDiplomacy;

// The logged-in user and the member that Join adds share this ID, so the grade given to Join is
// the player's own grade.
constexpr int32_t Me = 1001;

// The names derive from the ID: 7 gives "Alliance7" and "A7". The short name keeps only the last
// two digits, so 107 would be "A7" as well; the tests tell alliances apart by AllianceID.
std::shared_ptr<Model::AllianceLeaflet> Leaflet(int32_t id) {
    auto leaflet = std::make_shared<Model::AllianceLeaflet>();
    leaflet->AllianceID = id;
    leaflet->AllianceName = "Alliance" + std::to_string(id);
    leaflet->AllianceShortName = "A" + std::to_string(id % 100);
    return leaflet;
}

// An ID may stand in both lists. That is how a changed relation is expressed: {7} removed and {7,
// Enemy} added replaces whatever 7 was before.
std::shared_ptr<Model::AllianceDiplomacyResponse>
Response(std::vector<int32_t> removed, std::vector<std::pair<int32_t, AllianceDiplomacyTrait>> added) {
    auto response = std::make_shared<Model::AllianceDiplomacyResponse>();
    for (const int32_t id : removed)
        response->RemovedDiplomacy(id);
    for (const auto& [id, trait] : added)
        response->AddedDiplomacy(Model::AllianceDiplomacyParameter::GetAddedParamter(Leaflet(id), trait));
    return response;
}

class AllianceDiplomacyControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login(UserBuilder().WithID(Me).Build());
    }
    void TearDown() override {
        // Let go of the user before the base takes down the game, so that the fixture does not
        // keep it alive past that point.
        user.reset();
        ControllerTest::TearDown();
    }
    AllianceDiplomacyController& Diplomacy() { return game->AllianceDiplomacy(); }

    // Puts the player in an alliance directly in the client's model, without a recorded call, so
    // tests can still expect an empty call list afterwards.
    std::shared_ptr<Model::Alliance> Join(AllianceMemberGrade grade) {
        auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                                                Localization::LanguageCode::None);
        // The same 77 goes into the user's alliance component below; the alliance and the user
        // must agree on it.
        alliance->SetID(77);
        alliance->Member().AddMember(std::make_shared<Model::AllianceMember>(Me, "me", 5, 5, 1000, grade, 0));
        game->Alliance().SetAlliance(alliance);
        user->Alliance().SetAllianceID(77);
        return alliance;
    }
    // Replies to the one call recorded on the route, then runs a frame so that the answer is
    // handled before the test goes on. A test that uses a route twice has to clear the front in
    // between, or two calls are found here. A failed assertion leaves only this helper, not the
    // calling test.
    void Answer(std::string_view route, std::any reply) {
        const auto calls = front->To(route);
        ASSERT_EQ(calls.size(), 1u) << route;
        front->Reply(calls.front(), std::move(reply));
        Frame();
    }

    std::shared_ptr<Model::User> user;
};

// Manager is the grade tried here. Each of the six changes must stop at the grade check: one
// toast, no call, and its callback never run.
TEST_F(AllianceDiplomacyControllerTest, BelowMasterEveryChangeIsRefusedWithAToastAndNothingSent) {
    Join(AllianceMemberGrade::Manager);
    int callbacks = 0;
    // Generic, because the six callbacks take different arguments: a response, a bool or a union
    // request result.
    auto count = [&](const auto&) { ++callbacks; };
    Diplomacy().SetEnemy(5, count);
    Diplomacy().SetFriendly(5, count);
    Diplomacy().SetNeutral(5, count);
    Diplomacy().AcceptUnion(5, count);
    Diplomacy().RequestUnion(5, count);
    Diplomacy().RemoveRequestAll(count);
    // A frame is run first so that a send or callback put off until later would still be counted.
    Frame();
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(callbacks, 0);
    ASSERT_EQ(shown.toasts.size(), 6u);
    EXPECT_EQ(shown.toasts.front().first, ToastTrait::InsufficientGrade);
}

TEST_F(AllianceDiplomacyControllerTest, AnAnswerReplacingARelationLeavesOneAndCountsOneChange) {
    auto alliance = Join(AllianceMemberGrade::Master);
    alliance->Diplomacy().AddDiplomacy(*Leaflet(7), AllianceDiplomacyTrait::Friendly);
    // Read after the Friendly entry is added, so the expected counts are relative to whatever that
    // did to the counter.
    const int32_t before = alliance->Diplomacy().DailyRelationshipCount();
    std::shared_ptr<Model::AllianceDiplomacyResponse> got;
    Diplomacy().SetEnemy(7, [&](const auto& response) { got = response; });
    ASSERT_EQ(front->To(Diplo::SetEnemy).size(), 1u);
    EXPECT_EQ(front->To(Diplo::SetEnemy).front().Arg<int32_t>(0), 7);
    // Nothing changes before the answer.
    EXPECT_EQ(Diplomacy().GetDiplomacyTrait(7), AllianceDiplomacyTrait::Friendly);
    // One removal and one addition for the same alliance must count as one change, not two.
    const auto response = Response({7}, {{7, AllianceDiplomacyTrait::Enemy}});
    Answer(Diplo::SetEnemy.Name, response);
    // Compares pointers: the callback receives the very object that was replied.
    EXPECT_EQ(got, response);
    EXPECT_EQ(Diplomacy().GetDiplomacyTrait(7), AllianceDiplomacyTrait::Enemy);
    EXPECT_EQ(alliance->Diplomacy().Diplomacies().Count(), 1u);
    EXPECT_EQ(alliance->Diplomacy().DailyRelationshipCount(), before + 1);

    // The push is applied the same way and tells the scenes.
    Frame();
    // No request precedes this one, yet the daily count goes up again, to two above the start.
    front->Notice(Notices::AllianceDiplomacy::UpdateUnion,
                  Response({7}, {{7, AllianceDiplomacyTrait::Union}}));
    Frame();
    EXPECT_EQ(Diplomacy().GetDiplomacyTrait(7), AllianceDiplomacyTrait::Union);
    EXPECT_EQ(alliance->Diplomacy().DailyRelationshipCount(), before + 2);
}

TEST_F(AllianceDiplomacyControllerTest, TheRelationIsNeutralWithoutAnAllianceOrWithoutAnEntry) {
    EXPECT_EQ(Diplomacy().GetDiplomacyTrait(7), AllianceDiplomacyTrait::Neutral);
    // The lowest demand is made here: reading a relation works for a Normal member, unlike
    // changing one.
    auto alliance = Join(AllianceMemberGrade::Normal);
    alliance->Diplomacy().AddDiplomacy(*Leaflet(7), AllianceDiplomacyTrait::Enemy);
    EXPECT_EQ(Diplomacy().GetDiplomacyTrait(7), AllianceDiplomacyTrait::Enemy);
    EXPECT_EQ(Diplomacy().GetDiplomacyTrait(8), AllianceDiplomacyTrait::Neutral);
    // The Enemy entry for 7 still exists in the alliance object; with no current alliance it must
    // no longer be consulted.
    game->Alliance().SetAlliance(nullptr);
    EXPECT_EQ(Diplomacy().GetDiplomacyTrait(7), AllianceDiplomacyTrait::Neutral);
}

TEST_F(AllianceDiplomacyControllerTest, UnionRequestsAreRecordedOnceAndOnlyTheServersYesRemovesThem) {
    auto alliance = Join(AllianceMemberGrade::Master);
    // Both notices arrive before the same frame and name the same alliance, so the second must not
    // add an entry.
    front->Notice(Notices::AllianceDiplomacy::RequestedUnion, Leaflet(9));
    front->Notice(Notices::AllianceDiplomacy::RequestedUnion, Leaflet(9));
    Frame();
    EXPECT_EQ(alliance->Diplomacy().RequestedDiplomacies().Count(), 1u);

    std::vector<bool> answers;
    Diplomacy().RemoveRequestAll([&](bool removed) { answers.push_back(removed); });
    Answer(Diplo::RemoveRequestAll.Name, false);
    EXPECT_EQ(alliance->Diplomacy().RequestedDiplomacies().Count(), 1u) << "a refusal keeps the requests";
    // Without this, Answer would find the refused call as well as the new one and fail on its
    // count of one.
    front->Clear();
    Diplomacy().RemoveRequestAll([&](bool removed) { answers.push_back(removed); });
    Answer(Diplo::RemoveRequestAll.Name, true);
    EXPECT_EQ(alliance->Diplomacy().RequestedDiplomacies().Count(), 0u);
    // The callback hears the refusal too, in order: first false, then true.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));

    std::optional<Model::AllianceDiplomacyRequestUnionTrait> result;
    Diplomacy().RequestUnion(4, [&](auto r) { result = r; });
    // The answer is a plain number, and 1 must reach the callback as AlreadyRequested.
    Answer(Diplo::RequestUnion.Name, int32_t{1});
    EXPECT_EQ(result, Model::AllianceDiplomacyRequestUnionTrait::AlreadyRequested);
    // Asking for a union changes no relation by itself.
    EXPECT_EQ(Diplomacy().GetDiplomacyTrait(4), AllianceDiplomacyTrait::Neutral);
}

TEST_F(AllianceDiplomacyControllerTest, UnionSitesAreKeptFiveMinutesAfterTheAnswer) {
    auto alliance = Join(AllianceMemberGrade::Normal);
    int answered = 0;
    // Even the answer for a player without unions must be a map, never null.
    auto count = [&](const auto& map) {
        ASSERT_NE(map, nullptr);
        ++answered;
    };
    // No union: an empty map at once, nothing sent.
    Diplomacy().GetUnionTerritory(count);
    EXPECT_EQ(answered, 1);
    EXPECT_TRUE(front->Calls().empty());

    alliance->Diplomacy().AddDiplomacy(*Leaflet(3), AllianceDiplomacyTrait::Union);
    Diplomacy().GetUnionTerritory(count);
    auto reply = std::make_shared<ProtobufDummy>();
    reply->dic2 = std::make_shared<ProtobufDummy::SiteListMap>();
    reply->dic2->Add(3, std::make_shared<List<std::shared_ptr<Model::World::AllianceSite>>>());
    Advance(30); // the reply comes later than the request
    Answer(Diplo::GetUnionTerritory.Name, reply);
    EXPECT_EQ(answered, 2);
    // The time kept is that of the answer, 30 seconds after the request. Only this check tells the
    // two apart; the waits below would pass with either.
    EXPECT_EQ(Diplomacy().LastCachingUnionTerritoryTime(), now);

    front->Clear();
    // 240 seconds after the answer, still inside the five minutes.
    Advance(4 * 60);
    AllianceDiplomacyController::UnionTerritoryPtr got;
    Diplomacy().GetUnionTerritory([&](const auto& map) { got = map; });
    EXPECT_TRUE(front->Calls().empty()) << "4 minutes: the kept answer";
    EXPECT_EQ(got, reply->dic2);
    // 240 + 60 = 300 seconds exactly: the limit itself already counts as expired.
    Advance(60);
    Diplomacy().GetUnionTerritory(count);
    EXPECT_EQ(front->To(Diplo::GetUnionTerritory).size(), 1u) << "5 minutes: asked again";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
